/*
 * Keeps the four templates for unknown motifs as one group, changed and replayed by a single
 * command. The setter compares each template with the stored one before handing the group over,
 * and the replay rebuilds a full set and goes through that same setter.
 */
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "school/tables/parameters/AideParametresVlt.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresAbsenceEleve, TParametresBase)

namespace {
// The four templates with their keys, in the order of the command's parameters.
struct TModeleCle {
  // Pairing field and key here lets the setter and the replay walk the same list, so the key
  // written is the key read back.
  Cardinal TypeModelesDeMotifInconnu::*Champ;
  const char16_t* Cle;
};
constexpr TModeleCle cModelesCles[] = {{&TypeModelesDeMotifInconnu::LettreTypeAbsence, u"LTA"},
                                       {&TypeModelesDeMotifInconnu::LettreTypeRetard, u"LTR"},
                                       {&TypeModelesDeMotifInconnu::SMSTypeAbsence, u"STA"},
                                       {&TypeModelesDeMotifInconnu::SMSTypeRetard, u"STR"}};
}  // namespace

void TParametresAbsenceEleve::SetModelesDeMotifInconnu(const TypeModelesDeMotifInconnu& AValeur) {
  TGroupeModifie L;
  for (const TModeleCle& M : cModelesCles) L.SiDifferent(FModeles.*M.Champ, AValeur.*M.Champ, &CreerParametreCardinal, M.Cle);
  ModifierGroupe(cOperationModeles, L.Parametres(), L.Nombre(), 1, [&] { FModeles = AValeur; });
}

void TParametresAbsenceEleve::RejouerModelesDeMotifInconnu(TParametresBase& AObjet,
                                                          const TDictionnaireParametres& AParametres) {
  auto& LObjet = static_cast<TParametresAbsenceEleve&>(AObjet);
  // Starting from the current values lets a command that carries only "LTR" change
  // LettreTypeRetard and leave the other three templates as they are.
  TypeModelesDeMotifInconnu LModeles = LObjet.GetModelesDeMotifInconnu();
  for (const TModeleCle& M : cModelesCles) AParametres.TryGetCardinal(M.Cle, LModeles.*M.Champ);
  LObjet.SetModelesDeMotifInconnu(LModeles);
}

// The stored field is not read here.
Boolean TParametresAbsenceEleve::GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const { return true; }

QV_FABRIQUE_PARAMETRES_VLT(TParametresAbsenceEleve)

}  // namespace qv
