/*
 * Removes room-group priorities that have lost their group or resource, or whose group number
 * names something other than a room group. The first two cases are left to declared deleting
 * correctors; the third needs a look into the room table and has its own check, added after them.
 */
#include "verify/tables/VerificateurDor_PrioriteRessourceGroupeDeSalles.h"

#include "core/base/Chaines.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPrioriteRessourceGroupeDeSalles_Base::CorrecteursReferences()
    const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroGroupeDeSalles"),
      Supprime(u"NumeroRessource"),
  };
  return cCorrecteurs;
}

void TVerificateurPrioriteRessourceGroupeDeSalles::AjouterVerificateurs() {
  TVerificateurPrioriteRessourceGroupeDeSalles_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles>());
}

void TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles::Tester(Cardinal ANumero,
                                                                                  TOptionsVerificationArticle&,
                                                                                  TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypePrioriteRessourceGroupeDeSalles P{};
  XiObj()->LireArticle(ANumero, &P);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiSalle* Salles = Base ? Base->Table<TXiSalle>() : nullptr;
  // An existing single room is a live reference, which the deleting corrector keeps, yet it is not
  // a group, so the priority is reported here. Without a base or a room table nothing can be
  // judged and the priority is kept.
  if (Salles && !Salles->EstGroupeDeSalles(P.NumeroGroupeDeSalles))
    AErreur = NouvelleErreur(u"NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles numéro " +
                             IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles)

}  // namespace qv
