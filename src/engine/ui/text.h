#pragma once

#include <memory>
#include <string>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

namespace engine {

class TextBlock;

/// UTF-8 text in the application's font; what Text and RichTextLabel share. Lengths are in canvas
/// units. Text that does not fit overflows the rectangle.
class TextGraphic : public Graphic {
    ENGINE_TYPE(TextGraphic, Graphic)

public:
    static void Describe(TypeBuilder<TextGraphic>& type);

    ~TextGraphic() override;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text) { Reflow(_text, text); }

    float FontSize() const { return _fontSize; }
    /// Throws std::invalid_argument unless positive.
    void SetFontSize(float size);
    bool IsBold() const { return _bold; }
    void SetBold(bool bold) { Reflow(_bold, bold); }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
    /// Whether lines break at the rectangle's width; off at first.
    bool Wraps() const { return _wrap; }
    void SetWrap(bool wrap) { Change(_wrap, wrap); }
    /// Whether the type gets smaller until the text fits the rectangle; on at first.
    bool ShrinksToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink) { Change(_shrinkToFit, shrink); }

    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { Change(_outlineWidth, width); }
    const Color& OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(const Color& color) { Change(_outlineColor, color); }
    /// The shadow has the shape of the outlined text. Zero casts none.
    const Vec2& ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(const Vec2& offset) { Change(_shadowOffset, offset); }
    const Color& ShadowColor() const { return _shadowColor; }
    void SetShadowColor(const Color& color) { Change(_shadowColor, color); }

    /// The size and the number of lines with which the text is drawn in its present rectangle.
    float FittedFontSize() const;
    int LineCount() const;

    /// The width without wrapping, or the height at the present width.
    float PreferredSize(int axis) const override;

protected:
    enum class Markup { None, Tags };

    explicit TextGraphic(Markup markup);

    void BuildMesh(GraphicMesh& mesh, float density) override;

private:
    struct Coat;

    template <class T>
    void Reflow(T& member, const T& value) {
        _blockIsStale |= Change(member, value);
    }

    TextBlock& Block() const;
    /// Breaks the block's lines for that font size, and gives the room that they then take.
    Vec2 BreakLinesFor(float size) const;
    void AddCoat(GraphicMesh& mesh, const Coat& coat, float size, float density) const;

    Markup _markup;
    std::string _text;
    float _fontSize = 48;
    bool _bold = false;
    Alignment _alignment = Alignment::Center;
    bool _wrap = false;
    bool _shrinkToFit = true;
    float _lineSpacing = 1;
    float _letterSpacing = 0;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black();
    Vec2 _shadowOffset{0};
    Color _shadowColor = Color::Black().WithAlpha(0.3f);

    std::unique_ptr<TextBlock> _block;
    mutable bool _blockIsStale = true;
};

/// Shows its text exactly as it stands.
class Text : public TextGraphic {
    ENGINE_TYPE(Text, TextGraphic)

public:
    Text() : TextGraphic(Markup::None) {}
};

/// Text with the tags `<b>` and `<color=red>` or `<color=#rrggbb>`, each ended by its closing tag.
/// Anything else in angle brackets shows as it stands. It is one mesh, with no helper objects.
class RichTextLabel : public TextGraphic {
    ENGINE_TYPE(RichTextLabel, TextGraphic)

public:
    RichTextLabel() : TextGraphic(Markup::Tags) {}
};

} // namespace engine
