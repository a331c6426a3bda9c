/*
 * Answers questions about the levels of the current school base, their classes and their history.
 * Several functions work on the level under the table's cursor, so the caller must place it first,
 * for instance with AccederAuNiveauSeconde. NombreNiveauxUtilises combines them: it walks the
 * levels and asks of each whether it has a class or, failing that, a history record. The walks
 * over classes and history collect the article numbers before the first callback, so a callback
 * does not disturb the search.
 */
#include "school/services/lists/VltNiveau.h"

#include <set>

#include "core/base/DateHeure.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

// The enumeration's value is the index in the array, so both must keep the same order and the
// value must lie between 0 and 7: 1 gives "6EME", 7 gives "TERMINALE", 0 an empty text.
String LibelleNiveauParDefaut(TypeEnumereLibelleNiveauParDefaut ANiveau) {
  static const char16_t* const Libelles[] = {u"", u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE", u"TERMINALE"};
  return Libelles[static_cast<size_t>(ANiveau)];
}

bool TNiveau::LeNiveauNumeroEstLeNiveau(Cardinal ANumero, TypeEnumereLibelleNiveauParDefaut ANiveauRecherche) {
  const TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  TypeNiveau N;
  // The label is compared character for character: a level renamed "6eme" is no longer recognised
  // as "6EME".
  return Niveaux && Niveaux->LireArticle(ANumero, N) && N.Libelle == LibelleNiveauParDefaut(ANiveauRecherche);
}

String TNiveau::StrLibelle(Cardinal ANumero, bool AAvecNumeroNiveau) {
  // A current level table is required here, as it is dereferenced at once.
  const TXiNiveau& Niveaux = *TableCourante<TXiNiveau>();
  const String Libelle = Niveaux.Lire(ANumero).Libelle;
  if (!AAvecNumeroNiveau) return Libelle;
  return Libelle + u"(" + IntToStr(static_cast<Integer>(Niveaux.OrigineDeNiveau(ANumero))) + u")";
}

bool AccederAuNiveauSeconde() {
  TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  const Cardinal N = Niveaux ? Niveaux->Niveau2nde() : 0;
  // When no such level is found the cursor is left where it was.
  return N != 0 && Niveaux->Courant().Acceder(N);
}

Cardinal NumeroNiveauPredefini(Integer AIndice) {
  const TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  if (!Niveaux || AIndice < 0 || AIndice > 1) return 0;
  return AIndice == 0 ? Niveaux->Niveau4eme() : Niveaux->Niveau3eme();
}

bool ParcourirNiveaux(const TRappelNiveau& ARappel, void* AData) { return ParcourirTableCourante<TXiNiveau>(ARappel, AData); }

bool ParcourirClassesDuNiveauCourant(const TRappelNiveau& ARappel, void* AData) {
  TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!Niveaux || !Classes) return false;
  const Cardinal Niveau = Niveaux->Courant().NumeroArticleCourant();
  if (Niveau == 0) return false;
  // The class cursor moves with each callback; the helper puts it back, so the caller's current
  // class survives the walk.
  return AvecCurseurSauve(*Classes, [&] {
    // The classes of the level taken first in name order, so that the callback may move the cursor.
    TCardinalDynArray Numeros;
    TypeParcoursXi P;
    Classes->InitialiserParcoursIndex(Classes->FIndexNom, P);
    while (Classes->Suivant(P))
      if (P.FNumero != Classes->NumeroClasseVide() && Classes->ArticleParcours(P)->FContenu.NumeroNiveau == Niveau)
        Numeros.push_back(P.FNumero);
    bool Resultat = false;
    for (const Cardinal N : Numeros)
      if (Classes->ArticleExiste(N) && Classes->Courant().Acceder(N)) Resultat = ARappel(AData);
    return Resultat;
  });
}

bool NiveauCourantAUnHistorique() {
  TXiNiveau* Niveaux = TableCourante<TXiNiveau>();
  const TXiHistorique* Historiques = TableCourante<TXiHistorique>();
  const Cardinal Niveau = Niveaux ? Niveaux->Courant().NumeroArticleCourant() : 0;
  return Niveau != 0 && Historiques &&
         Historiques->NumeroDeChamp(Historiques->FIndexNiveau, &TypeHistorique::NumeroNiveau, Niveau) != 0;
}

bool NiveauCourantEstUtilise() {
  bool AUneClasse = false;
  ParcourirClassesDuNiveauCourant(
      [&](void*) {
        AUneClasse = true;
        return true;
      },
      nullptr);
  // The flag is read rather than the walk's result, and the history is searched only when no class
  // was found.
  return AUneClasse || NiveauCourantAUnHistorique();
}

Integer NombreNiveauxUtilises() {
  Integer Nombre = 0;
  ParcourirNiveaux(
      [&](void*) {
        // NiveauCourantEstUtilise takes no number: it relies on the level walk having made the
        // visited level current.
        if (NiveauCourantEstUtilise()) ++Nombre;
        return false;
      },
      nullptr);
  return Nombre;
}

namespace {

// The history records of that year (all with -1) and, but for 0, of that level, in key order; the
// father records only unless ATous.
bool ParcourirHistoriquesDe(Cardinal ANiveau, const TRappelNiveau& ARappel, void* AData, Integer AAnnee, bool ATous) {
  TXiHistorique* Historiques = TableCourante<TXiHistorique>();
  if (!Historiques) return false;
  TCardinalDynArray Numeros;
  TypeParcoursXi P;
  if (AAnnee < 0) {
    Historiques->InitialiserParcoursIndex(Historiques->FIndexCle, P);
  } else {
    TypeHistorique LCle{};
    LCle.Annee = static_cast<Cardinal>(AAnnee);
    LCle.NumeroNiveau = ANiveau;
    // The last figure before P is how many leading key fields count: year and level (2), or the
    // year alone (1) when ANiveau is 0.
    Historiques->InitialiserParcoursSurCle(Historiques->FIndexCle, LCle, ANiveau != 0 ? 2 : 1, P);
  }
  while (Historiques->Suivant(P)) {
    const TypeHistorique& H = Historiques->ArticleParcours(P)->FContenu;
    // Records follow each other by year, so the first one of another year ends the search. With a
    // negative year there is no such end and the whole index is read.
    if (AAnnee >= 0 && H.Annee != static_cast<Cardinal>(AAnnee)) break;
    // The level is tested again because the break looks at the year alone, and because a walk over
    // all years does not start from a level.
    if ((ANiveau == 0 || H.NumeroNiveau == ANiveau) && (ATous || H.EstPere)) Numeros.push_back(P.FNumero);
  }
  return VisiterArticles(*Historiques, Numeros, ARappel, AData);
}

// The set removes duplicates and sorts: father records of 2023, 2022 and 2023 give 2022, 2023.
std::set<Cardinal> AnneesHistorique() {
  std::set<Cardinal> Annees;
  const TXiHistorique* Historiques = TableCourante<TXiHistorique>();
  if (!Historiques) return Annees;
  TypeHistorique H;
  for (const Cardinal N : Historiques->ListeNumeros())
    if (Historiques->LireArticle(N, H) && H.EstPere) Annees.insert(H.Annee);
  return Annees;
}

}  // namespace

bool ParcourirHistoriques(const TRappelNiveau& ARappel, void* AData, Integer AAnnee, bool ATous) {
  return ParcourirHistoriquesDe(0, ARappel, AData, AAnnee, ATous);
}

bool ParcourirHistoriquesDuNiveauCourant(const TRappelNiveau& ARappel, void* AData, Integer AAnnee, bool ATous) {
  // Without a current level the answer is false; passing 0 on would instead have meant every
  // level.
  const Cardinal Niveau = NumeroCourant<TXiNiveau>();
  return Niveau != 0 && ParcourirHistoriquesDe(Niveau, ARappel, AData, AAnnee, ATous);
}

Integer NombreAnneesHistorique() { return static_cast<Integer>(AnneesHistorique().size()); }

String StrAnneesHistorique() {
  String Texte;
  for (const Cardinal A : AnneesHistorique()) {
    if (!Texte.empty()) Texte += u", ";
    // A school year is shown by its two calendar years: 2022 and 2023 give "2022 - 2023, 2023 -
    // 2024". The widening to Int64 comes before the + 1, so the addition cannot wrap.
    Texte += IntToStr(static_cast<Int64>(A)) + u" - " + IntToStr(static_cast<Int64>(A) + 1);
  }
  return Texte;
}

Word AnneeDeDate(TDateTime ADate) {
  Word Annee = 0, Mois = 0, Jour = 0;
  DecodeDate(ADate, Annee, Mois, Jour);
  return Annee;
}

}  // namespace qv
