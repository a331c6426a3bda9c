/*
 * Looks up parent-teacher meetings and tests their times, which are counted in minutes. The tests
 * answer false for a meeting that cannot be read, whereas asking for its day raises.
 */
#include "school/tables/life/TableDor_Rencontre.h"

#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

void TXiRencontre::InitialiserContenu(TypeRencontre& R) {
  TXiRencontre_Base::InitialiserContenu(R);
  R.NumeroClasse = FClasses ? FClasses->NumeroClasseVide() : 0;
  R.NumeroProfesseur = FProfesseurs ? FProfesseurs->NumeroProfesseurVide() : 0;
}

TCardinalDynArray TXiRencontre::GetListeRencontresDeSessionEtEleve(Cardinal ASession, Cardinal AEleve,
                                                                   Cardinal AProfesseur) const {
  TypeRencontre LCle{};
  LCle.NumeroSessionRencontre = ASession;
  LCle.NumeroEleve = AEleve;
  LCle.NumeroProfesseur = AProfesseur;
  // Teacher 0 means any teacher, so the third key field is then left out; matching it would look
  // for meetings whose teacher is 0.
  return ListeNumerosDeCle(FIndexSession, LCle, AProfesseur ? 3 : 2);
}

bool TXiRencontre::RencontreDepasseHeure(Cardinal ARencontre) const {
  TypeRencontre R;
  // A meeting at 590 has its hour ending at (590 / 60 + 1) * 60 = 600: lasting 15 it ends at 605
  // and gives true, lasting 10 it ends on 600 and gives false.
  if (!LireArticle(ARencontre, R) || !FSessions->ArticleExiste(R.NumeroSessionRencontre)) return false;
  // In 64 bits: a place and a length near the Cardinal's limit do not wrap.
  return (Int64{R.Place} / 60 + 1) * 60 < Int64{R.Place} + R.Duree;
}

bool TXiRencontre::RencontreHorsPlage(Cardinal ARencontre, Cardinal APremiere, Cardinal ADerniere) const {
  TypeRencontre R;
  if (!LireArticle(ARencontre, R) || (R.Etat != Impose && R.Etat != Pose)) return false;
  // Both bounds are allowed: in a range of 480 to 720, a meeting at 700 lasting 20 is inside, and
  // one lasting 25 is outside.
  return R.Place < APremiere || Int64{R.Place} + R.Duree > ADerniere;
}

Integer TXiRencontre::NombreRencontresIndispensables() const {
  Integer N = 0;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  // Reads the whole table, so the cost grows with all its meetings.
  while (Suivant(LParcours))
    if (ArticleParcours(LParcours)->FContenu.EstIndispensable) ++N;
  return N;
}

TDateTime TXiRencontre::GetJourRencontre(Cardinal ARencontre) const {
  return FSessions->GetJourSessionRencontre(GetArticle(ARencontre, gaException)->FContenu.NumeroSessionRencontre);
}

}  // namespace qv
