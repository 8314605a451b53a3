/*
 * Adds the tab's document and fills its texts, at construction and again when the language
 * changes. The topic builds both names and keys: "pvp" gives the element "pvp-soon-title" and the
 * key "pvp_soon_title".
 */
#include "ui/screens/coming_soon/coming_soon_tab.h"

#include "base/log.h"
#include "core/loc.h"

namespace Kestrava::UI {

namespace Loc = Kestrava::Settings::Loc;

ComingSoonTab::ComingSoonTab(const Element& parent, std::string_view document, std::string topic)
    : _topic(std::move(topic)) {
    if (!parent.AddDocument(document)) {
        Log::Error("{0}Controller: документ {0} не найден.", document);
        // _screen stays empty here, so later calls of OnShown return at once.
        return;
    }
    _screen = parent.Get(_topic + "-screen");
    OnShown();
    _language = Loc::OnChanged.Subscribe([this] { OnShown(); });
}

void ComingSoonTab::OnShown() const {
    if (!_screen)
        return;
    _screen.Get(".coming__badge").SetText(Loc::T("coming_soon_badge"));
    _screen.Get(_topic + "-soon-title").SetText(Loc::T(_topic + "_soon_title"));
    _screen.Get(_topic + "-soon-desc").SetText(Loc::T(_topic + "_soon_desc"));
}

} // namespace Kestrava::UI
