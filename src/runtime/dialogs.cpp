/*
 * Keeps waiting dialogs in a queue and works on the front one. Input changes its entry or sets its
 * answer, but an answered dialog stays until `deliver` removes it and runs its callback. Once
 * answered, it takes no more text and its answer cannot change.
 */
#include "runtime/dialogs.h"

#include <algorithm>
#include <utility>

#include "runtime/text.h"

namespace tessarim {

void Dialogs::open(Dialog dialog) {
    queue_.push_back(std::move(dialog));
}

void Dialogs::tell(const std::string& message) {
    if (std::ranges::find(queue_, message, &Dialog::text) == queue_.end()) {
        open({Dialog::Kind::message, message});
    }
}

std::optional<Rect> Dialogs::entry_area() const {
    if (!current() || current()->kind != Dialog::Kind::text) return std::nullopt;
    return view_->entry_area(*current());
}

Dialog* Dialogs::taking_text() {
    const bool taking = current() && current()->kind == Dialog::Kind::text && !current()->answer;
    return taking ? &queue_.front() : nullptr;
}

void Dialogs::type(std::string_view text) {
    Dialog* dialog = taking_text();
    if (!dialog) return;
    dialog->composition.clear();
    std::size_t length = characters_of(dialog->entry).size();
    for (const Character& character : characters_of(text)) {
        // Skipped control and replacement characters do not count towards the limit. With 4 of 5
        // characters entered, "ab" adds just the a.
        if (character.code < U' ' || character.code == U'\uFFFD') continue;
        if (length++ >= dialog->max_characters) break;
        dialog->entry += character.bytes;
    }
}

void Dialogs::compose(std::string_view text) {
    if (Dialog* dialog = taking_text()) dialog->composition = text;
}

void Dialogs::erase_last() {
    Dialog* dialog = taking_text();
    if (!dialog || dialog->entry.empty()) return;
    dialog->entry.resize(dialog->entry.size() - characters_of(dialog->entry).back().bytes.size());
}

void Dialogs::answer(bool accepted) {
    if (current() && !current()->answer) queue_.front().answer = accepted;
}

// Needs a current dialog and a view. A release answers if it lands on the button that was pressed;
// as two empty values also compare equal, `button` is tested too, or a click beside the buttons
// would dereference nothing.
void Dialogs::handle(ButtonEvent event, Point position) {
    const std::optional<bool> button = view_->answer_at(*current(), position);
    if (event == ButtonEvent::press) {
        pressed_ = button;
    } else if (std::exchange(pressed_, std::nullopt) == button && button) {
        answer(*button);
    }
}

void Dialogs::drop_orphans(const World& world) {
    std::erase_if(queue_, [&](const Dialog& dialog) {
        return dialog.owner != InstanceId::none && !world.find(dialog.owner);
    });
}

void Dialogs::deliver() {
    if (!current() || !current()->answer) return;
    // Takes the dialog off the queue before its callback runs, so the callback can open another
    // without disturbing this one.
    const Dialog closed = std::move(queue_.front());
    queue_.pop_front();
    pressed_.reset();
    if (*closed.answer && closed.on_accept) closed.on_accept(closed.entry);
}

void Dialogs::draw(Canvas& canvas) const {
    if (current()) view_->draw(*current(), canvas);
}

} // namespace tessarim
