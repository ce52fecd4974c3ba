#pragma once
#include <string>

namespace engine::ui {

class EditBox;

// Hears an edit box's editing. Every hook is optional.
class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) { (void)box; (void)text; }
    virtual void editBoxEditingDidEndWithAction(EditBox* box, EditBoxEndAction action) { (void)box; (void)action; }
    // The return key was pressed (after the end of editing).
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

}  // namespace engine::ui

// The widgets are also reachable as engine::EditBoxDelegate.
namespace engine {
using ui::EditBoxDelegate;
}  // namespace engine
