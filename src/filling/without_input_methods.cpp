// A build without input methods: a delivery switches no framework, no engine
// commits text (the portal types what its keys can), and no journal is left.

#include "input_method_switch.h"
#include "text_input_method.h"

InputMethodSwitch *sessionInputMethodSwitch()
{
    return nullptr;
}

bool restoreLeftoverInputMethod(const QByteArray &)
{
    return false;
}

std::unique_ptr<TextInputMethod> ibusTextInputMethod(const QByteArray &)
{
    return nullptr;
}
