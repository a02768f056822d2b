#pragma once

#include <QString>

#include <functional>

// Report fillers by name. A filler fills a report's record table from the
// windows and binds it to its report window, sized and placed, without
// showing or printing it. The print-selection window runs the fillers of
// the documents it prints by name, so a document whose owner has not
// registered its filler is reported as not printable instead of being
// linked in by force.
//
//   REGISTER_FILLER("FillFormOfSupervision", rptAnnexture::FillFormOfSupervision);
//   REGISTER_FILLER("frmDiscretionNewCase.setRptDiscretion",
//                   [] { frmDiscretionNewCase::get().setRptDiscretion(); });
//   fillers::Run("FillFormOfSupervision");
namespace fillers {

// Registers (or replaces) the filler under the name, matched without regard
// to case.
bool Register(const QString& name, std::function<void()> fill);
bool IsRegistered(const QString& name);

// Runs the filler; a name nobody registered raises RuntimeError 91 naming it.
// A failure inside the filler reaches the caller.
void Run(const QString& name);

} // namespace fillers

// One line in the .cpp of the filler's module.
#define REGISTER_FILLER_JOIN2(a, b) a##b
#define REGISTER_FILLER_JOIN(a, b) REGISTER_FILLER_JOIN2(a, b)
#define REGISTER_FILLER(name, fill)                                                                              \
    [[maybe_unused]] static const bool REGISTER_FILLER_JOIN(filler_registered_, __LINE__) =                      \
        fillers::Register(QStringLiteral(name), fill)
