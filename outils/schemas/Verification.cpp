// The checks of a whole schema once read: references, indexes, stored records' and layouts'
// sizes, copies, one current layout and no two older ones taking one base.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generation.h"
#include "Modele.h"

namespace qv_schemas {

using namespace qv_generation;

namespace {

// A reference by genre names a field of the record holding a genre, an enumeration whose values
// the base's genre map gives each its table; the layouts cannot store it yet.
void VerifierReferencesParGenre(const TSchema& S) {
  // Erreur has to leave the function by itself: the lines after each test read the pointer just
  // found to be null or not, with no other guard. The same holds for all the checks below.
  for (const TReference& R : S.References) {
    if (R.Genre.empty()) continue;
    const TChamp* G = ChampDe(S, R.Genre);
    if (!G) Erreur(R.Ligne, "reference on '" + R.Champ + "' by genre: the record has no genre field '" + R.Genre + "'");
    if (G->Nom == R.Champ) Erreur(R.Ligne, "reference on '" + R.Champ + "' by genre: the genre is another field");
    // TailleConnue answers -1 for a name it does not know, which is what an enumeration gives
    // here. A size of zero or more means a plain type, such as a number, so the field cannot
    // choose a table.
    if (TailleConnue(G->Type) >= 0)
      Erreur(R.Ligne, "reference on '" + R.Champ + "' by genre: '" + R.Genre + "' is a " + G->Type +
                          ", whose values have no table (a genre is an enumeration)");
  }
  // Layouts declared 'liste' are passed over; for the others the stored fields are computed, since
  // the reference is only visible on the stored field, not in the layout's own lines.
  for (const TLayout& Y : S.Layouts)
    if (!Y.Liste)
      for (const TChampStocke& F : ChampsStockes(S, Y))
        if (F.Reference && !F.Reference->Genre.empty())
          Erreur(Y.Ligne, "layout " + Y.Classe + " stores '" + F.Source + "', a reference by genre, which a layout cannot convert");
}

// The records' fields, the references, the refused values and the links.
void VerifierReferences(const TSchema& S) {
  VerifierReferencesParGenre(S);
  for (const TEnregistrement& E : S.Enregistrements)
    for (const TChamp& C : E.Champs)
      if (C.Memoire) Erreur(C.Ligne, "a record's field cannot be 'memoire'");
      else if (!C.Defaut.empty()) Erreur(C.Ligne, "a record's field takes no 'defaut': the table's fields do");
  // R.Champ may be a dotted path into a record the table holds, because ChampDe resolves both
  // forms. The type is compared by its name, so an alias is refused even if its text is Cardinal.
  for (const TReference& R : S.References) {
    const TChamp* C = ChampDe(S, R.Champ);
    if (!C) Erreur(R.Ligne, "reference on '" + R.Champ + "', which the record lacks");
    if (C->Type != "Cardinal") Erreur(R.Ligne, "reference on '" + R.Champ + "': a reference is a Cardinal");
    if (VersLaTable(S, R) && R.Obligatoire)
      Erreur(R.Ligne, "reference on '" + R.Champ + "': a reference to the table itself cannot be 'obligatoire'");
    // A schema that declares no link at all skips this test. Once it declares one, each reference
    // needs a link to its target class, apart from those by genre, whose Cible is empty, and those
    // to the table itself.
    if (R.Genre.empty() && !S.Liens.empty() && !VersLaTable(S, R) &&
        std::none_of(S.Liens.begin(), S.Liens.end(), [&](const TLien& L) { return L.Classe == R.Cible; }))
      Erreur(R.Ligne, "reference on '" + R.Champ + "': no 'lien' to a " + R.Cible);
  }
  // The first test guarantees that R is set and has a Cible, which the link search then reads. The
  // link must match on both member and class: a member linked to another table does not do.
  for (const TInterdit& V : S.Interdits) {
    const TReference* R = ReferenceDe(S, V.Champ);
    if (!R || !R->Genre.empty() || VersLaTable(S, *R))
      Erreur(V.Ligne, "'interdit' on '" + V.Champ + "', which holds no reference to a linked table");
    if (std::none_of(S.Liens.begin(), S.Liens.end(), [&](const TLien& L) { return L.Membre == V.Membre && L.Classe == R->Cible; }))
      Erreur(V.Ligne, "'interdit' on '" + V.Champ + "': " + V.Membre + " is not the link to its " + R->Cible);
  }
  // Comparing each link with the earlier ones reports the later of two. Member and class must each
  // be unique, so a target class leads to a single link.
  for (size_t I = 0; I < S.Liens.size(); ++I)
    for (size_t J = 0; J < I; ++J)
      if (S.Liens[I].Membre == S.Liens[J].Membre || S.Liens[I].Classe == S.Liens[J].Classe)
        Erreur(S.Liens[I].Ligne, "link " + S.Liens[I].Membre + " repeats the one of line " + std::to_string(S.Liens[J].Ligne));
}

// The indexes' fields and the built-in articles' origins.
void VerifierIndex(const TSchema& S) {
  for (const TIndex& X : S.Index)
    if (!X.Par.empty() && S.Famille.empty()) Erreur(X.Ligne, "index " + X.Nom + " made by " + X.Par + ": the table has no 'famille'");
  for (const TIndex& X : S.Index)
    for (std::string Champ : X.Champs) {
      // One leading '!' or '-' is a mark on the key, not part of the field's name: '-Nom' is
      // looked up as 'Nom'. The loop takes Champ by value so that the schema keeps the mark for
      // its other readers.
      if (!Champ.empty() && (Champ[0] == '!' || Champ[0] == '-')) Champ.erase(0, 1);
      // ElementDeTableau is asked only when no field has that name. It raises its own, more
      // precise error for a bad array element, so this message is left for names of neither form.
      if (!ChampDe(S, Champ) && !ElementDeTableau(S, Champ, X)) Erreur(X.Ligne, "index " + X.Nom + " on '" + Champ + "', which the record lacks");
    }
  // A zero line means the schema has no 'origines'.
  if (S.LigneOrigines) {
    const TChamp* C = ChampDe(S, S.ChampOrigine);
    if (!C) Erreur(S.LigneOrigines, "origins in '" + S.ChampOrigine + "', which the record lacks");
    // Where the schema declares the field's enumeration, the three values are among its own.
    for (const TEnumeration& E : S.Enumerations)
      if (E.Nom == C->Type)
        for (const std::string& V : {S.OrigineUtilisateur, S.PremiereOrigine, S.DerniereOrigine})
          if (std::find(E.Valeurs.begin(), E.Valeurs.end(), V) == E.Valeurs.end())
            Erreur(S.LigneOrigines, "origin '" + V + "' is not a value of " + E.Nom);
  }
}

// Each stored record's size and its 'calcule' names.
void VerifierEnregistrementsStockes(const TSchema& S) {
  for (const TEnregistrementStocke& E : S.EnregistrementsStockes) {
    // Decalages returns the offsets, unused here, and puts the size in Taille. A one-byte field
    // followed by a four-byte one aligned on four takes 5 bytes packed, but 8 when E.Aligne is
    // set.
    int Taille = 0;
    Decalages(ChampsEnregistrementStocke(S, E), E.Aligne, Taille);
    if (Taille != E.Taille)
      Erreur(E.Ligne, "stored record " + E.Type + " declares " + std::to_string(E.Taille) + " bytes, its fields take " +
                          std::to_string(Taille));
    // The false argument keeps the 'calcule' fields in the list; with the default they would be
    // left out and every valid 'calcule' would be refused.
    std::set<std::string> Tenus, Vus;
    for (const std::string& Champ : E.Copies)
      for (const TChampStocke& F : ChampsCopiesBloc(S, E, EnregistrementCopie(S, E, Champ), Champ, false)) Tenus.insert(F.Nom);
    for (const TChampLayout& K : E.Calcules) {
      if (!Tenus.count(K.Nom)) Erreur(K.Ligne, "stored record " + E.Type + ": 'calcule " + K.Nom + "', a field its copies do not hold");
      if (!Vus.insert(K.Nom).second) Erreur(K.Ligne, "stored record " + E.Type + ": 'calcule " + K.Nom + "' twice");
    }
  }
}

// A layout with 'copies': its 'calcule', 'blocs' and 'copies-vers' lines.
void VerifierCopiesLayout(const TSchema& S, const TLayout& Y) {
  const std::vector<TChampStocke> Copies = ChampsCopies(S, Y, false);
  std::set<std::string> Vus;
  for (const TChampLayout& K : Y.Calcules) {
    // A 'calcule' may use either the stored name or the name of the record field it comes from.
    if (std::none_of(Copies.begin(), Copies.end(), [&](const TChampStocke& F) { return K.Nom == F.Nom || K.Nom == F.Source; }))
      Erreur(K.Ligne, "layout " + Y.Classe + ": 'calcule " + K.Nom + "', a field its copies do not hold");
    if (!Vus.insert(K.Nom).second) Erreur(K.Ligne, "layout " + Y.Classe + ": 'calcule " + K.Nom + "' twice");
  }
  // This call leaves the 'calcule' fields out, so a reference still listed is one the unit has not
  // taken on itself.
  if (Y.Ancien)
    for (const TChampStocke& F : ChampsCopies(S, Y))
      if (F.Reference || F.Imbrique)
        Erreur(Y.Ligne, "layout " + Y.Classe + ": an 'ancien' layout's copies resolve no reference: 'calcule " + F.Nom + "'");
  for (const TChampLayout& B : Y.Blocs) {
    const std::vector<TChampStocke> Stockes = ChampsStockes(S, Y);
    const auto F = std::find_if(Stockes.begin(), Stockes.end(), [&](const TChampStocke& G) { return G.Nom == B.Nom; });
    const TChamp* C = ChampDe(S, B.Nom);
    // The order of the tests matters: F and C are read only once both are known to exist.
    if (F == Stockes.end() || !C || C->Memoire || !EstBlocStocke(S, F->Type))
      Erreur(B.Ligne, "layout " + Y.Classe + ": 'blocs " + B.Nom + "', not a stored record or array the record holds");
    // The count includes B itself, hence more than one.
    if (std::count_if(Y.Blocs.begin(), Y.Blocs.end(), [&](const TChampLayout& D) { return D.Nom == B.Nom; }) > 1)
      Erreur(B.Ligne, "layout " + Y.Classe + ": 'blocs " + B.Nom + "' twice");
  }
  for (const TLayout::TCopieVers& V : Y.CopiesVers)
    if (ChampsCopiesVers(S, Y, V).empty())
      Erreur(V.Ligne, "layout " + Y.Classe + ": 'copies-vers " + V.Chemin + "' copies no field");
}

// Each layout's size, its copies, one current layout, no two older ones taking one base.
void VerifierLayouts(const TSchema& S) {
  int Courants = 0, Anciens = 0;
  for (const TLayout& Y : S.Layouts) {
    // Courant() is false for an 'ancien' layout, so no layout adds to both counts.
    Courants += Y.Courant();
    Anciens += Y.Ancien;
    int Somme = 0;
    Decalages(ChampsStockes(S, Y), Y.Aligne, Somme);
    if (Somme != Y.Taille)
      Erreur(Y.Ligne, "layout " + Y.Classe + " declares " + std::to_string(Y.Taille) + " bytes, its fields take " +
                          std::to_string(Somme));
  }
  for (const TLayout& Y : S.Layouts)
    if (Y.Copies) VerifierCopiesLayout(S, Y);
  // A schema whose layouts are all 'ancien' needs no current one. With three layouts, two of them
  // 'ancien', 2 < 3 and exactly one current is required. An empty list gives 0 < 0, so front() is
  // not reached.
  if (Anciens < static_cast<int>(S.Layouts.size()) && Courants != 1) Erreur(S.Layouts.front().Ligne, "one layout without conditions (the current one) expected");
  // A 'sinon' layout may overlap a plain one, as it takes what the others leave; two layouts are
  // compared only when both are 'sinon' or neither is.
  for (size_t I = 0; I < S.Layouts.size(); ++I)
    for (size_t J = 0; J < I; ++J)
      if (!S.Layouts[I].Courant() && !S.Layouts[J].Courant() && !S.Layouts[I].Ancien && !S.Layouts[J].Ancien &&
          S.Layouts[I].Sinon == S.Layouts[J].Sinon && SeChevauchent(S.Layouts[I], S.Layouts[J]))
        Erreur(S.Layouts[I].Ligne, "layout " + S.Layouts[I].Classe + " overlaps " + S.Layouts[J].Classe +
                                       " (line " + std::to_string(S.Layouts[J].Ligne) + ")");
}

}  // namespace

void Verifier(const TSchema& S) {
  VerifierReferences(S);
  VerifierIndex(S);
  // Stored records come before the layouts, so a wrong size is reported at the record's own line
  // before a layout holding it is summed.
  VerifierEnregistrementsStockes(S);
  VerifierLayouts(S);
}

}  // namespace qv_schemas
