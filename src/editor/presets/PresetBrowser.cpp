/*
 * Joins a search field, the categories and the rows around one BrowserList. The list notifies
 * nobody, so after a change to what it shows, listChanged() or showFromTop() resizes the rows and
 * repaints the panel. Keys are caught on the search field, and arrow keys and row clicks meet in
 * selectAndAudition(). Auditions, favourites and closing are left to the owner's callbacks.
 */
#include "editor/presets/PresetBrowser.h"

#include "editor/presets/BrowserStyle.h"
#include "ui/Drawing.h"

namespace quenza
{
namespace
{
constexpr auto searchHint = "Search presets";
constexpr int searchIndent = 10;
} // namespace

PresetBrowser::PresetBrowser (Callbacks ownerCallbacks) : callbacks (std::move (ownerCallbacks))
{
    setUpSearchBox();

    categories.onSelect = [this] (int category)
    {
        list.selectCategory (category);
        showFromTop();
    };

    rows.onRowClick = [this] (int row) { selectAndAudition (row); };
    rows.onStarClick = [this] (int row) { toggleStar (row); };
    rows.onRowDoubleClick = callbacks.onClose;

    // Passes false because rows is a member, which the viewport must not delete.
    viewport.setViewedComponent (&rows, false);
    viewport.setScrollBarsShown (true, false);
    viewport.setScrollBarThickness (8);

    // Only the search field takes the focus, so typing and the arrow keys work wherever the last click was, and Tab
    // does not wander off to the controls behind.
    viewport.setWantsKeyboardFocus (false);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);

    addAndMakeVisible (searchBox);
    addAndMakeVisible (categories);
    addAndMakeVisible (viewport);
}

void PresetBrowser::setUpSearchBox()
{
    searchBox.setTitle (searchHint);
    searchBox.setColour (juce::TextEditor::backgroundColourId, atAlpha (Palette::well, 0xe6));
    searchBox.setColour (juce::TextEditor::outlineColourId, Palette::divider);
    searchBox.setColour (juce::TextEditor::textColourId, Palette::textBright);
    searchBox.setFont (fontFor (TypeRoles::body, 13.0f));
    searchBox.setIndents (searchIndent, 0);
    searchBox.setJustification (juce::Justification::centredLeft);
    // Key listeners are asked before the field itself, so keyPressed() can take the arrows and
    // Enter away from it.
    searchBox.addKeyListener (this);

    searchBox.onTextChange = [this]
    {
        list.setSearchText (searchBox.getText());
        showFromTop();
    };
}

void PresetBrowser::setPresets (std::vector<PresetBrowserEntry> presets, const juce::String& currentName)
{
    list.setPresets (std::move (presets), currentName);
    // The rows need their new height before the scroll, as a viewport confines its position to its
    // content.
    listChanged();

    if (const auto row = list.getSelectedRow())
        scrollRowIntoView (*row);
}

void PresetBrowser::setCurrentName (const juce::String& name)
{
    if (std::exchange (list.currentName, name) != name)
        rows.repaint();
}

void PresetBrowser::resized()
{
    const auto width = std::min (getWidth() - 80, 780);
    panelArea = { (getWidth() - width) / 2, 64, width, std::min (getHeight() - 120, 540) };

    auto area = panelArea.reduced (16);
    searchBox.setBounds (area.removeFromTop (34));
    area.removeFromTop (12);
    categories.setBounds (area.removeFromLeft (236));
    area.removeFromLeft (12);
    // The categories have already taken their column, so the status line runs under the rows
    // alone. A browser of 1000 x 700 has a panel of 780 x 540 and a viewport of 500 x 434.
    statusArea = area.removeFromBottom (22);
    viewport.setBounds (area.withTrimmedBottom (6));

    updateRowsSize();
}

void PresetBrowser::paint (juce::Graphics& g)
{
    constexpr float cornerRadius = 14.0f;

    g.fillAll (Palette::black (0x73));
    drawCardPanel (g, panelArea.toFloat(), cornerRadius, 1.2f);
    g.setColour (atAlpha (Palette::surface, 0xeb));
    g.fillRoundedRectangle (panelArea.reduced (1).toFloat(), cornerRadius);

    g.setFont (fontFor (TypeRoles::caption));
    g.setColour (Palette::textDim);
    g.drawText (juce::String (list.getNumRows()) + " of " + juce::String (list.getNumPresets())
                    + "  |  Up / Down auditions  |  Enter or Esc closes",
                statusArea, juce::Justification::centredLeft);
}

void PresetBrowser::paintOverChildren (juce::Graphics& g)
{
    // The field's own hint would never be seen: it hides while the field has the focus.
    if (searchBox.isEmpty())
    {
        g.setFont (searchBox.getFont());
        g.setColour (Palette::textDim);
        g.drawText (searchHint, searchBox.getBounds().withTrimmedLeft (searchIndent + 5),
                    juce::Justification::centredLeft);
    }
}

void PresetBrowser::mouseDown (const juce::MouseEvent& event)
{
    // A click on a child goes to that child; one on the panel's own margin arrives here and is
    // ignored.
    if (! panelArea.contains (event.getPosition()))
        callbacks.onClose();
}

// False passes the key on, so letters, and arrows held with a modifier, still reach the search
// field.
bool PresetBrowser::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // A key equals a bare key code only when no modifier is held.
    if (key == juce::KeyPress::escapeKey || key == juce::KeyPress::returnKey)
        callbacks.onClose();
    else if (key == juce::KeyPress::upKey)
        stepSelection (-1);
    else if (key == juce::KeyPress::downKey)
        stepSelection (1);
    else
        return false;

    return true;
}

void PresetBrowser::listChanged()
{
    updateRowsSize();
    repaint (panelArea);
}

void PresetBrowser::showFromTop()
{
    listChanged();
    viewport.setViewPosition (0, 0);
}

void PresetBrowser::updateRowsSize()
{
    // The height decides whether there is a scroll bar, and that decides the width.
    rows.setSize (std::max (rows.getWidth(), 1), std::max (list.getNumRows() * BrowserStyle::rowHeight, 1));
    // Twenty rows make 600 pixels. In a viewport of 500 x 434 that brings up the bar of 8, so the
    // width read here is 492.
    rows.setSize (std::max (viewport.getMaximumVisibleWidth(), 1), rows.getHeight());
}

void PresetBrowser::scrollRowIntoView (int row)
{
    const auto bounds = rows.getRowBounds (row);
    // The view moves no further than it must. At 434 high, row 20 spans 600 to 630, so a view at 0
    // moves to 196; going back to row 3, it moves to 90. If a row is taller than the view, its top
    // wins.
    const auto lowestTop = bounds.getBottom() - viewport.getMaximumVisibleHeight();

    viewport.setViewPosition (0, std::min (std::max (viewport.getViewPositionY(), lowestTop), bounds.getY()));
}

void PresetBrowser::stepSelection (int delta)
{
    // std::clamp() needs an upper limit that is not below the lower one, and an empty list would
    // give -1.
    if (list.getNumRows() == 0)
        return;

    const auto row = list.getSelectedRow();
    // Without a selection, either arrow starts at row 0. At an end, the same row is auditioned
    // again.
    selectAndAudition (row ? std::clamp (*row + delta, 0, list.getNumRows() - 1) : 0);
}

void PresetBrowser::selectAndAudition (int row)
{
    list.selectRow (row);
    scrollRowIntoView (row);
    rows.repaint();
    callbacks.onAudition (list.getRow (row).index);
}

void PresetBrowser::toggleStar (int row)
{
    // The list asks about favourites through the owner, so the owner has to toggle before the list
    // looks again. Unlike a new category or search, this does not jump to the top.
    callbacks.toggleFavourite (list.getRow (row).name);
    list.favouritesChanged();
    listChanged();
}
} // namespace quenza
