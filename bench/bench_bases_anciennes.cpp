// Opening older bases of this product against the same data in the current single-file form, in
// one run each. First a base below 11 kept one file per table (10.0.5): its main file the fixed
// parameter layout with the establishment's identity, 97 departments in their own file (01 to
// 95, 2A, 2B), every other table's file empty; it is opened as the server opens it (its service
// list, the competence framework's file beside it) and converted. The current base holds the
// same departments, made in a new base of the program's version and written as one file. Both
// opens load the built-in articles of a new base; the first also converts the parameters and
// reads some two hundred files. The departments read by both are compared. Then an older teacher
// edition's file of 40 classes' marks (10.0.5: 40 teachers, classes and services, 120 tests,
// 1,000 students, 3,000 marks, from the tests' writers) opened by a teacher edition's base and
// converted, against the converted base saved in the current single-file form and opened, the
// marks of both compared. Prints the times (wall clock) and the ratios.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/AideBancBasesAnciennes.h"
#include "bench/ModePetit.h"
#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/school/services/core/AideNotesAnciennes.h"
#include "tests/support/school/stored/people/AideBaseAvant11.h"
#include "core/base/Unicode.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Eleve.h"

using namespace qv;
using namespace qv::banc;

namespace {

std::vector<test::TDepartementAvant11> Departements() {
  std::vector<test::TDepartementAvant11> R;
  for (int N = 1; N <= 95; ++N) R.push_back({static_cast<Cardinal>(N), std::to_string(N), "D\xE9partement " + std::to_string(N)});
  R.push_back({96, "2A", "Corse-du-Sud"});
  R.push_back({97, "2B", "Haute-Corse"});
  return R;
}

// The departments' idents, codes and labels, to compare the two bases.
std::string Contenu(TBaseXiVlt& AXi) {
  std::string R;
  auto& D = *AXi.Table<TXiDepartement>();
  for (const Cardinal N : D.ListeNumerosParIdent())
    R += std::to_string(D.Lire(N).Ident) + StringVersUtf8(u":" + D.Lire(N).Code + u"=" + D.Lire(N).Libelle) + ";";
  return R;
}

// The marks by student and test idents, to compare the two teacher edition's bases.
std::string Notes(TBaseXiVlt& AXi) {
  std::string R;
  auto& Eleves = *AXi.Table<TXiEleve>();
  auto& Devoirs = *AXi.Table<TXiDevoir>();
  auto& N = *AXi.Table<TXiNoteDEleve>();
  for (const Cardinal I : N.ListeNumerosParIdent()) {
    const TypeNoteDEleve Note = N.Lire(I);
    R += std::to_string(Eleves.Lire(Note.NumeroEleve).Ident) + "/" + std::to_string(Devoirs.Lire(Note.NumeroDevoir).Ident) +
         "=" + std::to_string(Note.Note) + ";";
  }
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  LireModePetit(argc, argv);
  TEnvironnementBasesAnciennes Environnement;
  const test::TParametresFixesEssai& P = Environnement.Parametres;
  const String &Ancienne = Environnement.Ancienne, &Courante = Environnement.Courante;
  int Fichiers = 0;
  {
    test::TBaseAncienneEssai Ecriture;
    test::EcrireBaseAvant11(*Ecriture.Net, Ancienne, P, {{u".DEP", test::OctetsDepartementsAvant11(Departements())}});
    Fichiers = static_cast<int>(Ecriture.Net->NombreFichiers());
  }

  test::TBaseAncienneEssai A;
  auto Debut = TChrono::now();
  const String RefusA = A.Ouvrir(Ancienne);
  const double TempsAncienne = Secondes(Debut);
  if (!RefusA.empty()) Echec("older base refused: " + StringVersUtf8(RefusA));
  {
    // The same departments in a new base of the program's version, written as one file.
    test::TBaseAncienneEssai Nouvelle;
    TRef<IErreur> Erreur;
    Nouvelle.Net->Creer(Courante, {}, Erreur);
    if (Erreur) Echec("new base: " + StringVersUtf8(test::MessagesErreur(Erreur.get())));
    auto& D = *Nouvelle.Xi->Table<TXiDepartement>();
    for (const Cardinal N : A.Xi->Table<TXiDepartement>()->ListeNumeros()) {
      TypeDepartement Departement = A.Xi->Table<TXiDepartement>()->Lire(N);
      D.CreerArticleSansControle(Departement);
    }
    Nouvelle.Net->Ecrire(nullptr, nullptr, Erreur);
    if (Erreur) Echec("current base: " + StringVersUtf8(test::MessagesErreur(Erreur.get())));
  }

  test::TBaseAncienneEssai B;
  Debut = TChrono::now();
  const String RefusB = B.Ouvrir(Courante);
  const double TempsCourante = Secondes(Debut);
  if (!RefusB.empty()) Echec("current base refused: " + StringVersUtf8(RefusB));
  if (Contenu(*A.Xi) != Contenu(*B.Xi) || A.Xi->Table<TXiDepartement>()->NombreArticles() != 97)
    Echec("the two bases differ");

  std::printf("older base below 11 (one file per table, %d files), opened and converted: %.3f s\n",
              Fichiers, TempsAncienne);
  std::printf("same data, current single file, opened:                          %.3f s\n", TempsCourante);
  std::printf("ratio older / current: %.2f\n", TempsAncienne / TempsCourante);

  // The teacher edition's older file of 40 classes' marks, opened and converted, then the base
  // it converts to saved in the current single-file form and that file opened; both bases' marks
  // compared.
  const String Notes1 = Environnement.Dossier.Fichier("notes.vlt"), Notes2 = Environnement.Dossier.Fichier("notes2.vlt");
  size_t TailleNotes = 0;
  // The small mode: 4 classes' marks.
  test::TTailleNotesAnciennes Taille;
  if (ModePetit()) Taille.Classes = 4;
  {
    test::TBaseAncienneEssai Ecriture(true);
    const TBytes Octets = test::OctetsNotesAnciennes(*Ecriture.Net, Taille);
    TailleNotes = Octets.size();
    test::EcrireOctetsFichier(Notes1, Octets);
  }
  test::TBaseAncienneEssai N1(true);
  Debut = TChrono::now();
  const String RefusN1 = N1.Ouvrir(Notes1);
  const double TempsNotesAnciennes = Secondes(Debut);
  if (!RefusN1.empty()) Echec("older teacher edition's file refused: " + StringVersUtf8(RefusN1));
  const Cardinal NombreNotes = Taille.Classes * Taille.ElevesParClasse * Taille.DevoirsParClasse;
  if (N1.Xi->Table<TXiNoteDEleve>()->NombreArticles() != NombreNotes || Notes(*N1.Xi).empty())
    Echec("the teacher edition's marks were not all read");
  {
    TRef<IErreur> Erreur;
    N1.Net->EnregistrerUneCopieSous(Notes2, false, Erreur);
    if (Erreur) Echec("converted teacher edition's base not saved: " + StringVersUtf8(test::MessagesErreur(Erreur.get())));
  }
  test::TBaseAncienneEssai N2(true);
  Debut = TChrono::now();
  const String RefusN2 = N2.Ouvrir(Notes2);
  const double TempsNotesCourantes = Secondes(Debut);
  if (!RefusN2.empty()) Echec("current teacher edition's base refused: " + StringVersUtf8(RefusN2));
  if (Notes(*N1.Xi) != Notes(*N2.Xi)) Echec("the two teacher edition's bases differ");
  std::printf("older teacher edition's file of %u classes' marks (%zu bytes, %u marks), opened and converted: %.3f s\n",
              Taille.Classes, TailleNotes, NombreNotes, TempsNotesAnciennes);
  std::printf("same data, current single file (%zu bytes), opened:                                   %.3f s\n",
              static_cast<size_t>(test::LireOctetsFichier(Notes2).size()), TempsNotesCourantes);
  std::printf("ratio older / current: %.2f\n", TempsNotesAnciennes / TempsNotesCourantes);
  return 0;
}
