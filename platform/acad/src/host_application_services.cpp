/*
 * Provides the process's single services object, created on first use.
 */
#include "acad/host_application_services.h"

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices services;
    return &services;
}
