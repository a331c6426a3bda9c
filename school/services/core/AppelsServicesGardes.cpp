#include "school/services/core/AppelsServicesGardes.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/core/BasesXiVlt.h"
#include "services/ServicesBase.h"
#include "store/ListeNetBases.h"

namespace qv {

TBaseXiDor* BaseXiDorAppelsGardes() { return GetBaseXiDor(GetNumeroBaseCourante()); }

bool AppelGardeDansNiveau(const std::function<bool(TBaseXiDor&)>& AAppel, bool AAnnulerSiFaux) {
  try {
    TBaseXiDor* Base = BaseXiDorAppelsGardes();
    if (!Base || !Base->Services()) return false;
    bool Reponse = false;
    DansTransactionSi(Base, [&] {
      Reponse = AAppel(*Base);
      return Reponse || !AAnnulerSiFaux;
    });
    return Reponse;
  } catch (const Exception&) {
    // The operation refused (a result raised, an article missing, a value out of its bounds):
    // what the caller expects of a call that may fail. Its changes went with the level.
    return false;
  } catch (...) {
    // Anything else is a fault: said in the event journal, and the caller still gets false.
    JournaliserExceptionIgnoree(u"AppelGarde");
    return false;
  }
}

}  // namespace qv
