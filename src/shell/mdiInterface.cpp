/*
 * Creates the single main window on first use; later calls return it.
 */
#include "shell/mdiInterface.h"

mdiInterface& mdiInterface::instance()
{
    static mdiInterface* self = new mdiInterface();
    return *self;
}

mdiInterface::mdiInterface() = default;
