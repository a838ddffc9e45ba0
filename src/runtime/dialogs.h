#pragma once

#include <deque>
#include <functional>

#include "runtime/world.h"

namespace tessarim {

struct Dialog {
    enum class Kind { message, question, text };

    Kind kind = Kind::message;
    std::string text;
    /// Runs on yes or OK, with what was entered.
    std::function<void(const std::string&)> on_accept{};
    std::size_t max_characters = 0;
    /// Who asked; a message belongs to nobody.
    InstanceId owner = InstanceId::none;

    std::string entry{};
    /// What an input method has composed and not yet committed.
    std::string composition{};
    /// Whether the player has accepted or declined; the next frame delivers it.
    std::optional<bool> answer{};
};

/// How the game shows a dialog.
class DialogView {
public:
    virtual ~DialogView() = default;
    virtual void draw(const Dialog& dialog, Canvas& canvas) const = 0;
    /// The answer of the button at a point, if there is one.
    virtual std::optional<bool> answer_at(const Dialog& dialog, Point point) const = 0;
    /// Where text is typed, so that an input method can put its candidates nearby.
    virtual Rect entry_area(const Dialog& dialog) const = 0;
};

/// The dialogs that wait for the player, shown one at a time while the frames go on.
class Dialogs {
public:
    void set_view(std::unique_ptr<DialogView> view) { view_ = std::move(view); }

    void open(Dialog dialog);
    /// A message that is already waiting is not repeated.
    void tell(const std::string& message);
    const Dialog* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    /// Nothing unless a dialog is taking text.
    std::optional<Rect> entry_area() const;

    void type(std::string_view text);
    void compose(std::string_view text);
    void erase_last();
    void answer(bool accepted);
    void handle(ButtonEvent event, Point position);

    /// Closes, unanswered, the dialogs of instances that are gone.
    void drop_orphans(const World& world);
    /// Closes the current dialog if it has its answer.
    void deliver();
    void draw(Canvas& canvas) const;

private:
    Dialog* taking_text();

    std::deque<Dialog> queue_;
    std::unique_ptr<DialogView> view_;
    std::optional<bool> pressed_;
};

} // namespace tessarim
