#!/usr/bin/env python3
"""Writes the string literals of the code, and the text ids that the game code names, as a C++
header for the usage and language steps of `lab check`.

The game's code, the tools' and the tests' count (the samples are there for the tools and the
tests); the usage step's own tests do not, since their names are made up. Only literals that can
name a content file are kept (letters, digits and `_ / . - { }`). Code under a `dormant/` folder
goes to its own list: content that only it names is reported apart. The docs' names in
backquotes count as code: the samples are there for them to show.
"""
import argparse
import pathlib
import re

TOKEN = re.compile(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'', re.S)
NAME = re.compile(r'^[A-Za-z0-9_./{}\-]+$')
QUOTED = re.compile(r'`([A-Za-z0-9_./{}\-]+)`')
# The text ids that the code asks the language table for: named constants of texts and ids
# passed to the lookup as they stand.
TEXT_ID = re.compile(r'constexpr\s+int\s+k\w*(?:Text|Caption|Title|Tip|Label|Message|Desc)\w*\s*=\s*(\d+)\s*;'
                     r'|GetNewLanguage\(\s*(\d+)\s*[,)]')


def literals(text):
    for match in TOKEN.finditer(text):
        token = match.group(0)
        if token.startswith('"'):
            value = token[1:-1]
            if NAME.match(value):
                yield value


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--src', required=True, nargs='+', help='folders of code')
    parser.add_argument('--docs', nargs='*', default=[], help='documents whose quoted names count')
    parser.add_argument('--texts', nargs='*', default=[], help='folders of game code whose text ids count')
    parser.add_argument('--out', required=True)
    args = parser.parse_args()
    live, dormant = set(), set()
    for folder in map(pathlib.Path, args.src):
        for path in sorted(folder.rglob('*')):
            if path.suffix not in ('.cpp', '.h') or not path.is_file() or path.stem.startswith('usage_check'):
                continue
            into = dormant if 'dormant' in path.relative_to(folder).parts else live
            into.update(literals(path.read_text(encoding='utf-8', errors='replace')))
    for doc in args.docs:
        live.update(QUOTED.findall(pathlib.Path(doc).read_text(encoding='utf-8', errors='replace')))
    dormant -= live
    text_ids = set()
    for folder in map(pathlib.Path, args.texts):
        for path in sorted(folder.rglob('*')):
            parts = path.relative_to(folder).parts
            if path.suffix not in ('.cpp', '.h') or not path.is_file() or 'dormant' in parts or parts[0] == 'engine':
                continue
            for match in TEXT_ID.finditer(path.read_text(encoding='utf-8', errors='replace')):
                text_ids.add((path.relative_to(folder.parent).as_posix(), int(match.group(1) or match.group(2))))

    def table(name, values):
        rows = ''.join(f'    "{value}",\n' for value in sorted(values))
        return f'inline constexpr std::string_view {name}[] = {{\n{rows}}};\n'

    def ids_table(values):
        rows = ''.join(f'    {{"{where}", {number}}},\n' for where, number in sorted(values))
        return ('struct CodeTextId {\n    std::string_view where;\n    int id;\n};\n'
                f'inline constexpr CodeTextId kCodeTextIds[] = {{\n{rows}}};\n')

    text = ('// Made by the build from the string literals of the game\'s code.\n#pragma once\n'
            '#include <string_view>\n\nnamespace lab {\n\n' + table('kLiveCodeLiterals', live) + '\n' +
            table('kDormantCodeLiterals', dormant) + '\n' + ids_table(text_ids) + '\n}  // namespace lab\n')
    out = pathlib.Path(args.out)
    if not out.exists() or out.read_text() != text:
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(text)


if __name__ == '__main__':
    main()
