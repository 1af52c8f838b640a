/*
 * Turns key presses into an edited string and option clicks into a chosen index, and keeps the
 * labels that show them in step. For text entry, a click sets the focus, then Update passes the
 * pressed keys to Type, which edits a copy and hands it to SetText to be stored, shown and
 * announced. For the drop-down, Open builds one item per option and Close destroys them, while
 * index changes go through Set. Both store the new state before invoking their event, so a handler
 * already reads the new value.
 */
#include "engine/ui/text_widgets.h"

#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace engine {

namespace {

// Characters of a key's name that type themselves; the rest are editing keys or none.
std::string Typed(const std::string& key, bool shift) {
    if (key == "space") return " ";
    if (key.size() != 1) return {};
    char c = key[0];
    if (c < 0x20 || c > 0x7E) return {};
    // Shift changes only a to z: 'c' (99) becomes 99 - 97 + 65 = 67, 'C'.
    if (shift && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return std::string(1, c);
}

// Removes the last UTF-8 character.
void PopCharacter(std::string& text) {
    // Continuation bytes look like 10xxxxxx, so bytes are dropped until one that is not. For 61 C3
    // A9 ("aé") this removes A9, then C3, and leaves "a".
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
}

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

// --- InputField ----------------------------------------------------------------------------

void InputField::SetText(std::string text) {
    // Unchanged text fires no event, which also covers backspace in an empty field.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Label* label = TextLabel.TryGet()) label->SetText(text_);
    if (Label* placeholder = Placeholder.TryGet()) placeholder->SetEnabled(text_.empty());
}

void InputField::Focus() {
    if (IsInteractable()) focused_ = true;
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a handler that calls EndEdit again returns at once instead of
    // firing twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::Update() {
    if (!focused_) return;
    // A press elsewhere ends the edit.
    EventSystem* events = World::Current().Find<EventSystem>();
    if (events && events->Selected() != &GameObject()) {
        EndEdit();
        return;
    }
    const Input& input = World::Current().Get<Input>();
    const bool shift = input.KeyHeld("left shift") || input.KeyHeld("right shift") || input.KeyHeld("shift");
    for (const std::string& key : input.PressedKeys()) Type(key, shift);
}

void InputField::Type(const std::string& key, bool shift) {
    if (key == "return") {
        EndEdit();
        return;
    }
    std::string text = text_;
    if (key == "backspace") {
        PopCharacter(text);
    } else {
        const std::string typed = Typed(key, shift);
        if (typed.empty()) return;
        // The limit holds only for typed characters: backspace still works at the limit, and
        // SetText from code is not cut.
        if (CharacterLimit > 0 && CharacterCount(text) >= size_t(CharacterLimit)) return;
        text += typed;
    }
    SetText(std::move(text));
}

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("Text", text_)("TextLabel", TextLabel)("Placeholder", Placeholder)("CharacterLimit", CharacterLimit);
}

// --- Dropdown ------------------------------------------------------------------------------

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    // The empty case comes first because the upper bound would be -1. With three options, index 5
    // becomes 2, and the event carries that clamped index.
    index = Options.empty() ? 0 : Clamp(index, 0, int(Options.size()) - 1);
    if (index == value_) return;
    value_ = index;
    ShowCaption();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Options = std::move(options);
    Close();
    Set(value_, false);
    // Set returns early when the index stays the same, yet the option's text at that index may be
    // new, so the caption is refreshed here regardless.
    ShowCaption();
}

void Dropdown::ShowCaption() {
    Label* caption = Caption.TryGet();
    if (!caption) return;
    // The range is checked because a value read through Fields has not been clamped by Set.
    caption->SetText(value_ >= 0 && value_ < int(Options.size()) ? Options[size_t(value_)] : std::string());
}

bool Dropdown::IsOpen() const {
    const engine::GameObject* list = ListTemplate.TryGet();
    return list && list->ActiveSelf();
}

void Dropdown::Open() {
    engine::GameObject* list = ListTemplate.TryGet();
    if (!list || IsOpen() || !IsInteractable() || list->Transform().ChildCount() == 0) return;
    engine::GameObject& prototype = list->Transform().Child(0).GameObject();
    // The first child serves only as the pattern. It is hidden, and since it never enters items_,
    // Close leaves it for the next opening.
    prototype.SetActive(false);
    for (size_t i = 0; i < Options.size(); ++i) {
        Ref<engine::GameObject> item = Instantiate(prototype, &list->Transform());
        item->SetActive(true);
        // The list is still hidden here, so its items count as inactive.
        if (Label* label = item->GetComponentInChildren<Label>(true)) label->SetText(Options[i]);
        if (Button* button = item->GetComponent<Button>()) {
            // Captured by value, so each button keeps the index of its own option after the loop
            // moves on.
            const int index = int(i);
            button->SetClickHandler(Delegate<void()>::Owned(*this, [this, index] {
                SetValue(index);
                Close();
            }));
        }
        items_.push_back(item);
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    for (const Ref<engine::GameObject>& item : items_)
        if (item) Destroy(*item);
    items_.clear();
    if (engine::GameObject* list = ListTemplate.TryGet()) list->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsOpen())
        Close();
    else
        Open();
}

void Dropdown::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("Options", Options)("Value", value_)("Caption", Caption)("ListTemplate", ListTemplate);
}

}  // namespace engine
