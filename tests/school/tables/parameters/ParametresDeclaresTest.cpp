// The parameter objects written from their declarations keep their replay tables: the same
// operation codes, in the same order, as the stored commands of existing bases carry.
#include <memory>
#include <vector>

#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Builds one object and lists its replay codes in table order. InitialiserValeurs is not called,
// so the table has to be ready as soon as the constructor has run.
template <class T, class... TArguments>
std::vector<Integer> CodesRejeu(TArguments... AArguments) {
  // For classes that need another object, the callers pass nullptr. This holds only while neither
  // the constructor nor GetOperations uses that object.
  T LObjet(AArguments...);
  std::vector<Integer> L;
  // The codes are not sorted, so moving an entry within a table shows up as a difference even when
  // the set of codes stays the same.
  for (const TOperationParametresBase& O : LObjet.GetOperations()) L.push_back(O.Numero);
  return L;
}

TEST(ParametresDeclares, TablesDeRejeuInchangees) {
  // Codes is computed while the case array is being built. A constructor that throws therefore
  // ends the test before the first comparison.
  struct TCas {
    const char* Classe;
    std::vector<Integer> Codes;
    std::vector<Integer> Attendus;
  };
  // Gaps are part of what is kept: TParametresPropriete has no 2 or 6, TParametresCalculateur has
  // no 4, TParametresDEP starts at 1, and TParametresIdentite runs from 15 to 17. Closing a gap by
  // renumbering would make a stored command reach another operation on replay: if 3 became 2 in
  // TParametresPropriete, a stored 3 would run what used to be 4. A new operation needs a code of
  // its own and a matching entry here. TParametresDastrel replays nothing, so its list is empty.
  const TCas LCas[] = {
      {"TParametresContact", CodesRejeu<TParametresContact>(), {0}},
      {"TParametresStatistiques", CodesRejeu<TParametresStatistiques>(), {0, 1}},
      {"TParametresExportNotanet", CodesRejeu<TParametresExportNotanet>(), {0, 1}},
      {"TParametresGEP", CodesRejeu<TParametresGEP>(), {0, 1, 2, 3}},
      {"TParametresAbsenceEleve", CodesRejeu<TParametresAbsenceEleve>(), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"TParametresNotation", CodesRejeu<TParametresNotation>(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"TParametresDEP", CodesRejeu<TParametresDEP>(), {1, 2, 3}},
      {"TParametresImpression", CodesRejeu<TParametresImpression>(), {0, 1, 2, 3, 4}},
      {"TParametresBrevet", CodesRejeu<TParametresBrevet>(), {0, 1, 2}},
      {"TParametresSite", CodesRejeu<TParametresSite>(), {0, 1, 2, 3}},
      {"TParametresPrevisionnel", CodesRejeu<TParametresPrevisionnel>(), {0, 1, 2, 3, 4, 5, 6}},
      {"TParametresPropriete", CodesRejeu<TParametresPropriete>(), {0, 1, 3, 4, 5, 7, 8}},
      {"TParametresIdentite", CodesRejeu<TParametresIdentite>(), {15, 16, 17}},
      {"TParametresDastrel", CodesRejeu<TParametresDastrel>(), {}},
      {"TParametresMonoposte", CodesRejeu<TParametresMonoposte>(), {0, 1}},
      {"TParametresAnnee", CodesRejeu<TParametresAnnee>(nullptr), {1, 2, 3, 4, 5, 9, 10, 11, 12}},
      {"TParametresLibelle", CodesRejeu<TParametresLibelle>(nullptr), {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"TParametresRessources", CodesRejeu<TParametresRessources>(), {1, 2, 3}},
      {"TParametresCalculateur", CodesRejeu<TParametresCalculateur>(nullptr), {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"TParametresGrille", CodesRejeu<TParametresGrille>(),
       {0, 1, 2, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      {"TParametresTachesAuto", CodesRejeu<TParametresTachesAuto>(), {0, 1, 3, 4, 5, 6, 7, 8, 9}},
      {"TParametresConfiguration", CodesRejeu<TParametresConfiguration>(nullptr),
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
  };
  // Length, values and order must all agree. The class name is added because the codes alone would
  // not tell which table changed.
  for (const TCas& C : LCas) EXPECT_EQ(C.Codes, C.Attendus) << C.Classe;
}

}  // namespace
}  // namespace qv
