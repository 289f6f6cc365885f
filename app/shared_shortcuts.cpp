/*
 * Looks a key event up among the accelerators of a menu bar and, on a match, sends the item's
 * command to the given window as a menu event. The search goes through the menus in order,
 * descends into submenus, and stops at the first match. isListKey stands apart and only classifies
 * a key.
 */
#include "shared_shortcuts.h"

#include <wx/accel.h>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <memory>

namespace {

int flagsOf(const wxKeyEvent& key)
{
    return (key.ControlDown() ? wxACCEL_CTRL : 0) | (key.ShiftDown() ? wxACCEL_SHIFT : 0) |
           (key.AltDown() ? wxACCEL_ALT : 0);
}

bool sameKey(const wxAcceleratorEntry& entry, const wxKeyEvent& key)
{
    int code = key.GetKeyCode();
    // Letters compare in upper case: 'a' (97) becomes 'A' (65).
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    // The flags must be equal, so Ctrl+Shift+S does not match an entry for Ctrl+S.
    return entry.GetKeyCode() == code && entry.GetFlags() == flagsOf(key);
}

bool isShortcutOf(const wxMenuItem& item, const wxKeyEvent& key)
{
    // GetAccel returns a new object that the caller must delete, or null when the item has no
    // accelerator.
    const std::unique_ptr<wxAcceleratorEntry> accel(item.GetAccel());
    if (accel && sameKey(*accel, key))
        return true;
    for (const wxAcceleratorEntry& extra : item.GetExtraAccels())
        if (sameKey(extra, key))
            return true;
    return false;
}

wxMenuItem* findShortcut(const wxMenu& menu, const wxKeyEvent& key)
{
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu()) {
            if (wxMenuItem* found = findShortcut(*item->GetSubMenu(), key))
                return found;
        } else if (!item->IsSeparator() && isShortcutOf(*item, key)) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

bool runShortcut(wxMenuBar& bar, wxWindow& window, const wxKeyEvent& key)
{
    for (std::size_t menu = 0; menu < bar.GetMenuCount(); ++menu) {
        wxMenuItem* item = findShortcut(*bar.GetMenu(menu), key);
        if (!item)
            continue;
        if (!item->IsEnabled())
            return true; // the key is the command's, which cannot run now
        wxCommandEvent command(wxEVT_MENU, item->GetId());
        command.SetEventObject(&window);
        // The handler is given the state a click would lead to: 0 for a checked item, 1 for an
        // unchecked one. The item's own mark is not changed here.
        if (item->IsCheckable())
            command.SetInt(item->IsChecked() ? 0 : 1);
        window.ProcessWindowEvent(command);
        // True means the key was matched, whether or not a handler took the event.
        return true;
    }
    return false;
}

bool isListKey(const wxKeyEvent& key)
{
    // Shift is not tested, so Shift+Down still counts as a list key.
    if (key.ControlDown() || key.AltDown())
        return false;
    switch (key.GetKeyCode()) {
    case WXK_UP:
    case WXK_DOWN:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_HOME:
    case WXK_END:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_SPACE:
        return true;
    default:
        return false;
    }
}
