// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "supermarket.h"

#include "quenby/shared.h"

#include "common/ui/controlsfwd.h"
#include "common/ui/form.h"

#include <map>

namespace quenby {

/// A section window of the supermarket: a top bar, "Go back", a grid of shelf buttons under
/// pictures of their goods and the navigation frame. The nine sections differ only in
/// their Section.
class SectionForm : public common::Form {
    Q_OBJECT

public:
    SectionForm(Shared &shared, common::WindowRegistry &windows, const Section &section);

    void Form_Load() override;
    void shelf_Click(const ShelfButton &shelf);
    void goback_Click();
    void navigation_Click(const NavigationButton &button);

private:
    void createShelves();
    void createNavigation();

    Shared &m_shared;
    const Section &m_section;
    // The shelf buttons and their pictures, by control name.
    std::map<QString, std::pair<QPushButton *, QWidget *>> m_shelves;
};

} // namespace quenby
