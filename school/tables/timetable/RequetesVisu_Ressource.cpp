/*
 * Reads a class's name directly from its table, and builds the query with the tables and queries
 * its accessors give out. Callers needing another resource's text go through those accessors.
 */
#include "school/tables/timetable/RequetesVisu_Ressource.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

void TRequetesVisuRessource::StrClasse(Cardinal ANumero, String& ATexte) const {
  // With gaVide an unknown number gives an empty article rather than an exception, so the result
  // can be dereferenced without a test.
  ATexte = FClasses->GetArticle(ANumero, gaVide)->FContenu.Nom;
}

template <>
TRequetesVisuRessource* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuRessource>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuRessource>(
      Table<TXiClasse>(), Table<TXiGroupe>(), Table<TXiNiveau>(), Table<TXiPartieDeClasse>(), Table<TXiPartition>(),
      Table<TXiSalle>(), Requetes<TRequetesEleveVlt>(), Requetes<TRequetesRessource>(),
      Requetes<TRequetesVisuProfesseur>()));
}

}  // namespace qv
