/*
 * Holds the one settings object, built on the first call and shared by later ones.
 */
#include "core/document_settings.h"

Qnd_DocSettings& Qnd_DocSettings::current() {
    static Qnd_DocSettings settings;
    return settings;
}
