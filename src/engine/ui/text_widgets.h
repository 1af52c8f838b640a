#pragma once
/// Widgets built on labels: a one-line text entry and a drop-down choice.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/widgets.h"

namespace engine {

class Label;

/// Text typed from key events while focused (a click focuses it, "return" or a click
/// elsewhere ends the edit). Shows `Placeholder` while empty.
class InputField final : public Selectable, public PointerClickHandler {
public:
    Ref<Label> TextLabel;
    Ref<Label> Placeholder;
    /// 0 for no limit; counted in characters.
    int CharacterLimit = 0;

    Event<const std::string&> onValueChanged{"InputField.onValueChanged"};
    Event<const std::string&> onEndEdit{"InputField.onEndEdit"};

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool Focused() const { return focused_; }
    void Focus();
    void EndEdit();

    void OnPointerClick(PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override { Show(); }
    void Update() override;

private:
    void Show();
    void Type(const std::string& key, bool shift);

    std::string text_;
    bool focused_ = false;
};

/// One of several options, picked from a list that opens on a click. The list is
/// `ListTemplate` (inactive until opened), filled with a copy of its first child per option;
/// each copy's label shows the option and a click picks it.
class Dropdown final : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> Options;
    Ref<Label> Caption;
    Ref<engine::GameObject> ListTemplate;

    /// Fires with the new index, only on a change.
    Event<int> onValueChanged{"Dropdown.onValueChanged"};

    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    bool IsOpen() const;
    void Open();
    void Close();
    void SetOptions(std::vector<std::string> options);

    void OnPointerClick(PointerEventData& data) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override { ShowCaption(); }

private:
    void Set(int index, bool notify);
    void ShowCaption();

    int value_ = 0;
    std::vector<Ref<engine::GameObject>> items_;
};

}  // namespace engine
