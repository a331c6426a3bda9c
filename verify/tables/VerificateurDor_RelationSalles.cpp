/*
 * Verifies that each room membership names an existing group and room, and that the group really
 * is a group of rooms. The first part rests on reference correctors; the second asks TXiSalle
 * about NumeroGroupe, and its correction by deletion is inherited.
 */
#include "verify/tables/VerificateurDor_RelationSalles.h"

#include "core/base/Chaines.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationSalles_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroGroupe"),
      Supprime(u"NumeroSalle"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationSalles::AjouterVerificateurs() {
  TVerificateurRelationSalles_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNombreOccurencesGroupeDeRelationSalles>());
}

void TVerificateurNombreOccurencesGroupeDeRelationSalles::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeRelationSalles R{};
  XiObj()->LireArticle(ANumero, &R);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiSalle* Salles = Base ? Base->Table<TXiSalle>() : nullptr;
  // Both references may exist and the row still be wrong, when NumeroGroupe designates a plain
  // room. Without a database, Salles is null and nothing is reported.
  if (Salles && !Salles->EstGroupeDeSalles(R.NumeroGroupe))
    AErreur = NouvelleErreur(u"NombreDOccurences incorrect pour le RelationSalles numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationSalles, TXiRelationSalles)

}  // namespace qv
