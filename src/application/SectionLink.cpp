#include "application/SectionLink.h"

#include "application/frmAnnexureA.h"

namespace mdlProject {

void GoToAnnexureA()
{
    frmAnnexureA& f = frmAnnexureA::get();
    f.move(0, 0);
    f.PropTab->setTab(0);
    f.cmdPrevious_Click();
}

} // namespace mdlProject
