#pragma once

#include <vector>

#include "string_grid_view.h"

namespace lexigrid {

// The puzzle grid: every typed character goes out as its code point; keys
// that type nothing (arrows, Tab) move as a grid does. There is no keyboard
// search and no editor.
class LetterGridView : public StringGridView {
    Q_OBJECT
public:
    explicit LetterGridView(QWidget* parent = nullptr);

    void keyboardSearch(const QString&) override {}

    // Rows (and so their columns) that Check found are no words: their
    // cells are underlined until the next mark.
    void MarkRows(std::vector<int> rows);
    bool Marked(int col, int row) const;

signals:
    void KeyTyped(char32_t key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<int> markedRows_;
};

}  // namespace lexigrid
