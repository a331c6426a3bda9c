/*
 * Prepares new links between teachers and rooms, and finds a teacher's links in one session by a
 * prefix of the teacher index.
 */
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"

#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

void TXiRelationSessionRencontreProfSalle::InitialiserContenu(TypeRelationSessionRencontreProfSalle& R) {
  // The base fills the record first, so that the two defaults set after it last; each is 0 when
  // its table is not attached.
  TXiRelationSessionRencontreProfSalle_Base::InitialiserContenu(R);
  R.NumeroProfesseur = FProfesseurs ? FProfesseurs->NumeroProfesseurVide() : 0;
  R.NumeroSalle = FSalles ? FSalles->NumeroSalleParDefaut() : 0;
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle::GetListeRelationsProfSalleDeProfesseurDansSession(
    Cardinal ASession, Cardinal AProfesseur) const {
  TypeRelationSessionRencontreProfSalle LCle{};
  LCle.NumeroProfesseur = AProfesseur;
  LCle.NumeroSessionRencontre = ASession;
  return ListeNumerosDeCle(FIndexProfesseur, LCle, 2);
}

}  // namespace qv
