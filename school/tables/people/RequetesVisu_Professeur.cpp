/*
 * Turns teachers' records into display texts: names, disciplines and joined lists. The methods
 * that take a number read the teacher first, then pass the record to the matching method that
 * takes a record; StrListeProfesseurs builds on both kinds of text. A null table, the number 0 or
 * an unknown teacher ends in an empty text, or in false from LireIndividu.
 */
#include "school/tables/people/RequetesVisu_Professeur.h"

#include <set>

#include "core/base/Chaines.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/lists/Requetes_Coordonnees.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

String TRequetesVisuProfesseur::StrProfesseur(const TypeProfesseur& P, TypeModeNomEtPrenom AFormat) const {
  // A missing civilities' object only empties the civility; the name is still formatted.
  const String Civilite = FCivilites ? FCivilites->GetLibelleCivilite(P.NumeroCivilite) : String();
  return FormaterNomEtPrenom(Civilite, P.Nom, P.Prenom, AFormat);
}

String TRequetesVisuProfesseur::StrProfesseurNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const {
  TypeProfesseur P;
  if (!FProfesseurs || ANumero == 0 || !FProfesseurs->LireSiExiste(ANumero, P)) return {};
  return StrProfesseur(P, AFormat);
}

String TRequetesVisuProfesseur::StrDiscipline(const TypeProfesseur& AProfesseur) const {
  TypeDiscipline D;
  // The tests run from left to right, so the table is queried only when it exists and the teacher
  // has a discipline number other than 0.
  if (!FDisciplines || AProfesseur.NumeroDiscipline == 0 || !FDisciplines->LireSiExiste(AProfesseur.NumeroDiscipline, D))
    return {};
  return D.Nom + u"   " + D.Libelle;
}

// ANumero is the teacher's number, not the discipline's: the teacher is read first and his record
// leads to the discipline.
String TRequetesVisuProfesseur::StrDisciplineNumero(Cardinal ANumero) const {
  TypeProfesseur P;
  if (!FProfesseurs || ANumero == 0 || !FProfesseurs->LireSiExiste(ANumero, P)) return {};
  return StrDiscipline(P);
}

String TRequetesVisuProfesseur::StrListeProfesseurs(const TCardinalDynArray& AListe, TypeModeNomEtPrenom AFormat,
                                                    StringView ASeparateur, bool ATrier, bool AAvecDiscipline) const {
  TCardinalDynArray Liste;
  // Sorting needs the teachers' table; without it the list is taken in the order received, even
  // when ATrier is true.
  if (ATrier && FProfesseurs) {
    // The order comes from walking the whole name index and keeping the numbers asked for, not
    // from comparing names. The set makes each test quick and merges repeated numbers, whereas the
    // unsorted branch keeps repeats.
    const std::set<Cardinal> Demandes(AListe.begin(), AListe.end());
    TypeParcoursXi P;
    FProfesseurs->InitialiserParcoursIndex(FProfesseurs->FIndexNomPrenom, P);
    while (FProfesseurs->Suivant(P))
      if (Demandes.contains(P.FNumero)) Liste.push_back(P.FNumero);
  } else {
    Liste = AListe;
  }
  String Texte;
  for (Cardinal N : Liste) {
    const String Nom = StrProfesseurNumero(N, AFormat);
    // The separator is written only once Texte holds something: with ", " the names "Durand" and
    // "Petit" give "Durand, Petit".
    Texte = Texte.empty() ? Nom : Texte + String(ASeparateur) + Nom;
    if (AAvecDiscipline) Texte += u" (" + StrDisciplineNumero(N) + u")";
  }
  return String(Trim(Texte));
}

bool TRequetesVisuProfesseur::LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const {
  TypeProfesseur P;
  // AIndividu is filled only after a successful read, so on false it keeps what it held.
  if (!FProfesseurs || ANumero == 0 || !FProfesseurs->LireSiExiste(ANumero, P)) return false;
  AIndividu = {P.NumeroCivilite, P.Nom, P.Prenom, P.NumeroCoordonnees};
  return true;
}

// The school base's display queries of the teachers: only the teachers, their disciplines, the
// civilities' and the addresses' texts are read yet, the other objects of the list are not given.
template <>
TRequetesVisuProfesseur* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuProfesseur>() {
  // The arguments go by position: each nullptr fills an unnamed constructor parameter that is
  // ignored, and keeps the addresses' and civilities' texts in their places.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuProfesseur>(
      Table<TXiProfesseur>(), Table<TXiDiscipline>(), nullptr, nullptr, nullptr, nullptr, nullptr, Requetes<TRequetesVisuCoordonnees>(),
      Requetes<TRequetesVisuCivilite>(), nullptr, nullptr));
}

}  // namespace qv
