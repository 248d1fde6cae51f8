#pragma once

// The persons of exercise 6 as the list `Karin` offers them, in its order (PersonIndex 0 to 5),
// with the four pieces of the text that change with the person.
namespace gapdesign {

struct Person {
    const char16_t* item;
    const char16_t* subject;     // Text2(0)
    const char16_t* girl;        // Text2(1)
    const char16_t* notStudent;  // Text2(2)
    const char16_t* journalist;  // Text2(4)
};

inline constexpr int PersonCount = 6;

inline constexpr Person Persons[PersonCount] = {
    {u"Karin", u"Karin", u"német lány", u".  Ő nem diák", u"újságíró"},
    {u"én", u"(Én)", u"német lány", u".  Én nem diák", u"újságíró"},
    {u"te", u"(Te)", u"német lány", u".  Te nem diák", u"újságíró"},
    {u"mi", u"(Mi)", u"német lányok", u".  Mi nem diákok", u"újságírók"},
    {u"ti", u"(Ti)", u"német lányok", u".  Ti nem diákok", u"újságírók"},
    {u"ők", u"Ők", u"német lányok", u".  Ők nem diákok", u"újságírók"},
};

} // namespace gapdesign
