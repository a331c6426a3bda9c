#include "store/Type_ChaineCourte.h"

#include <string>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"

namespace qv {

namespace {
thread_local TGardeTextesCourts* GGardeTextesCourts = nullptr;
}  // namespace

TGardeTextesCourts::TGardeTextesCourts() noexcept : FPrecedente(GGardeTextesCourts) { GGardeTextesCourts = this; }

TGardeTextesCourts::~TGardeTextesCourts() { GGardeTextesCourts = FPrecedente; }

namespace detail {

void SignalerTexteCoupe(const void* AValeur, size_t ALongueur, size_t ACapacite) noexcept {
  if (TGardeTextesCourts* Garde = GGardeTextesCourts) {
    if (Garde->FAdresse) return;  // the first one is refused
    Garde->FAdresse = AValeur;
    Garde->FLongueur = ALongueur;
    Garde->FCapacite = ACapacite;
    return;
  }
  // An older file is read as it is: the text is cut, and the journal says so.
  try {
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAvertissement),
                             Texte(SChaineCourteCoupee, {static_cast<Integer>(ALongueur), static_cast<Integer>(ACapacite)}),
                             String(), 1);
  } catch (...) {
    // The journal is a convenience: the read goes on.
  }
}

void LeverChaineCourteTropLongue(Integer ALongueur, Integer ACapacite, bool AAnsi) {
  throw EConvertError(Texte(AAnsi ? SChaineCourteAnsiTropLongue : SChaineCourteTropLongue, {ALongueur, ACapacite}));
}

TInfoType InfoTypeChaineCourte(const char16_t* APrefixe, size_t ACapacite, const char16_t* ASuffixe, Integer ATaille,
                               std::initializer_list<TChampDeclare> AChamps) {
  const String Nom = String(APrefixe) + IntToStr(ACapacite) + ASuffixe;
  TInfoType Info = InfoTypeEnregistrement(Nom.c_str(), ATaille, AChamps, false);
  return Info;
}

}  // namespace detail
}  // namespace qv
