"""Writes a table's rows as the game reads them: a JSON array with one flat object a line,
fields in record order, text in UTF-8 as written."""
import argparse
import json
import os
import tempfile


def write_rows(rows, path):
    """Writes the rows to `path` in one step, so that a failed run leaves the old file or none."""
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    lines = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in rows)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".table-")
    try:
        with os.fdopen(handle, "w", encoding="utf-8", newline="\n") as out:
            out.write("[\n" + lines + "\n]\n")
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main(rows, description):
    """The command line of a generator: `--out FILE` receives the rows."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", required=True, help="the table file to write")
    args = parser.parse_args()
    write_rows(rows(), args.out)
