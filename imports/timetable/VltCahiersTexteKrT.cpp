/*
 * Strikes out, from a map of base courses to their homework-book entries, those that some product
 * course can take over; whatever remains would be lost. The base tables are read once into maps by
 * class or group and by course, then ParcourirCoursKrT supplies the product courses to match
 * against them. This code only reads the tables, and its result is the answer alone.
 */
#include "imports/timetable/VltCahiersTexteKrT.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltImportCoursKrT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

namespace {

template <class T, class F>
void PourChaqueLigneCahiers(const T* ATable, F&& AFaire) {
  if (!ATable) return;
  TypeParcoursXi Parcours;
  ATable->InitialiserParcours(Parcours);
  typename T::TEnregistrement R;
  while (ATable->SuivantEtLire(Parcours, R)) AFaire(Parcours.FNumero, R);
}

struct TypeEntreeCahier {
  Cardinal Numero;
  TypeDomaine Domaine;
};

// A base course's teachers and its rooms joined with " - ", from its resource links.
struct TypeRessourcesCoursBase {
  std::set<Cardinal> Professeurs;
  String Salles;
};

}  // namespace

bool CoursKrTPerdantCahierDeTextes(TContexteImportKrT& AContexte) {
  const TXiCahierDeTexte* Cahiers = TableCourante<TXiCahierDeTexte>();
  const TXiCours* Cours = TableCourante<TXiCours>();
  const TXiRelationCoursRessource* Liens = TableCourante<TXiRelationCoursRessource>();
  if (!Cahiers || !Cours || !Liens) return false;
  std::map<Cardinal, std::vector<TypeEntreeCahier>> Association;
  PourChaqueLigneCahiers(Cahiers, [&](Cardinal N, const TypeCahierDeTexte& C) {
    // An entry whose course is missing from the course table is not counted.
    if (Cours->ArticleExiste(C.NumeroCours)) Association[C.NumeroCours].push_back({N, C.Domaine});
  });
  if (Association.empty()) return false;

  // The base courses by class or group, and what each holds, read once.
  const TXiSalle* Salles = TableCourante<TXiSalle>();
  std::map<std::pair<Integer, Cardinal>, std::vector<Cardinal>> CoursDeRessource;
  std::map<Cardinal, TypeRessourcesCoursBase> Ressources;
  PourChaqueLigneCahiers(Liens, [&](Cardinal, const TypeRelationCoursRessource& L) {
    if (L.GenreRessource == Professeur) {
      Ressources[L.NumeroCours].Professeurs.insert(L.NumeroRessource);
    } else if (L.GenreRessource == Salle) {
      TypeSalle S;
      if (!Salles || !Salles->LireSiExiste(L.NumeroRessource, S)) return;
      String& Texte = Ressources[L.NumeroCours].Salles;
      if (!Texte.empty()) Texte += u" - ";
      Texte += S.Nom;
    } else if (L.GenreRessource == TypeGenreRessource::Classe || L.GenreRessource == Groupe) {
      CoursDeRessource[{static_cast<Integer>(L.GenreRessource), L.NumeroRessource}].push_back(L.NumeroCours);
    }
  });

  ParcourirCoursKrT(AContexte, [&](const TypeCoursKrTDeRessource& P) {
    const auto Trouves = CoursDeRessource.find({static_cast<Integer>(P.Genre), P.Ressource});
    if (Trouves == CoursDeRessource.end()) return;
    std::vector<Cardinal> Candidats;
    for (const Cardinal N : Trouves->second) {
      TypeCours C;
      if (Cours->LireSiExiste(N, C) && C.Periode == P.Periode) Candidats.push_back(N);
    }
    // Candidates with the same rooms text are tried first, then all of them, so a change of room
    // does not prevent a match.
    for (const bool MemesSalles : {true, false})
      for (const Cardinal N : Candidats) {
        // A course without teacher or room links gets an empty record here.
        const TypeRessourcesCoursBase& R = Ressources[N];
        if (MemesSalles && R.Salles != P.Salles) continue;
        // std::includes needs both sides in ascending order, which the set gives for the base
        // course. Extra base teachers do not prevent a match.
        if (!std::includes(R.Professeurs.begin(), R.Professeurs.end(), P.Professeurs.begin(), P.Professeurs.end()))
          continue;
        if (const auto Entrees = Association.find(N); Entrees != Association.end())
          std::erase_if(Entrees->second, [&](const TypeEntreeCahier& E) {
            // With product weeks 1 to 10, an entry on weeks 3 to 5 is struck out; one on weeks 3
            // to 12 leaves 11 and 12 and stays. An entry without weeks is never struck out.
            return !E.Domaine.EstVide() && (E.Domaine - P.Domaine).EstVide();
          });
        // The first match ends the search even when that course has no entries.
        return;
      }
  });
  return std::any_of(Association.begin(), Association.end(), [](const auto& A) { return !A.second.empty(); });
}

}  // namespace qv
