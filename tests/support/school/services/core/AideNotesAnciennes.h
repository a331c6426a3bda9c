// An older teacher edition's file of marks (a base below 11), laid out by the test writers from
// the teacher edition's older layouts: N classes, each with its teacher, its students, one
// service of the one subject, its tests and every student's mark in each test.
//
//   TBaseAncienneEssai Ecriture(true);
//   const TBytes Octets = OctetsNotesAnciennes(*Ecriture.Net, {40, 25, 3});
#pragma once

#include <string>

#include "tests/support/school/stored/people/AideBaseMonoFichierAncienne.h"
#include "tests/support/school/stored/people/AideEnregistrementsAvant11.h"
#include "tests/support/school/stored/people/AideParametresFixesDor.h"
#include "core/base/Chaines.h"
#include "school/stored/assessment/NetTableDor_Devoir.h"
#include "school/stored/assessment/NetTableDor_NoteDEleve.h"
#include "school/stored/teaching/NetTableDor_Service.h"
#include "school/stored/teaching/NetTableDor_Classe.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "school/stored/assessment/NetTableDor_MaquetteReleve.h"
#include "school/stored/lists/NetTableDor_Niveau.h"
#include "school/stored/teaching/NetTableDor_Matiere.h"
#include "school/stored/people/NetTableDor_Professeur.h"

namespace qv {
namespace test {

struct TTailleNotesAnciennes {
  Cardinal Classes = 40;
  Cardinal ElevesParClasse = 25;
  Cardinal DevoirsParClasse = 3;
};

// The idents: class c (from 0) 200 + c, its teacher 100 + c, its service 400 + c, its test d
// 5000 + 10 c + d, its student e 10000 + 100 c + e; the subject 300; the level 600, the report
// template 700 and the teachers' rights profile 800 every class and teacher names; the marks
// from 1. Student e's mark in test d is (e + d) mod 21 out of 20.
inline constexpr Cardinal IdentClasseNotes(Cardinal C) { return 200 + C; }
inline constexpr Cardinal IdentEleveNotes(Cardinal C, Cardinal E) { return 10000 + 100 * C + E; }
inline constexpr Cardinal IdentDevoirNotes(Cardinal C, Cardinal D) { return 5000 + 10 * C + D; }
inline constexpr Cardinal NoteEleveNotes(Cardinal E, Cardinal D) { return (E + D) % 21; }

// The file's bytes; ANet (a teacher edition's stored base) is set to 10.0.5.
inline TBytes OctetsNotesAnciennes(TNetBase& ANet, const TTailleNotesAnciennes& T) {
  TEcrivainBaseMonoFichierAncienne E(ANet, PQV_VELTRAC, {10, 0, 5, 0});
  TypeNetMatiereDastrelVLTAvant10_0_0 M{};
  M.Ident = 300;
  M.Code.Affecter(u"MATHS");
  M.Libelle.Affecter(u"Mathématiques");
  E.Ajouter<TNetMatiereDastrelVLTAvant10_0_0>(u"MATIERE", M);
  TypeNetNiveauVLTAvant11_0_0 Niveau{};
  Niveau.Ident = 600;
  Niveau.Libelle.Affecter(u"6e");
  Niveau.Modifiable = true;
  E.Ajouter<TNetNiveauVLTAvant11_0_0>(u"NIVEAU", Niveau);
  TypeNetMaquetteReleveVLTAvant11_0_0 Maquette{};
  Maquette.Ident = 700;
  Maquette.Libelle.Affecter(u"Relevé");
  E.Ajouter<TNetMaquetteReleveVLTAvant11_0_0>(u"MAQUETTERELEVE", Maquette);
  TOctetsBloc Profil;
  AutorisationProfesseurAvant11(Profil, 800, u"Enseignants");
  E.AjouterArticle(u"AUTORISATIONPROFESSEUR", Profil.Octets());
  Cardinal Note = 0;
  for (Cardinal C = 0; C < T.Classes; ++C) {
    TypeNetProfesseurDastrelVLTAvant11_0_0 P{};
    P.Ident = 100 + C;
    P.IdentAutorisation = 800;
    P.Nom.Affecter(u"Professeur " + IntToStr(Integer(C)));
    E.Ajouter<TNetProfesseurDastrelVLTAvant11_0_0>(u"PROFESSEUR", P);
    TypeNetClasseDastrelVLTAvant11_0_0 K{};
    K.Ident = IdentClasseNotes(C);
    K.Visible = true;
    K.Nom.Affecter(u"C" + IntToStr(Integer(C)));
    K.GenreNotation = static_cast<Byte>(Trimestrielle);
    K.IdentNiveau = 600;
    K.IdentMaquetteReleve = 700;
    E.Ajouter<TNetClasseDastrelVLTAvant11_0_0>(u"CLASSE", K);
    TypeNetServiceDastrelVLTAvant11_0_0 S{};
    S.Ident = 400 + C;
    S.EstService = true;
    S.Visible = true;
    S.IdentMatiere = 300;
    S.IdentProfesseur = 100 + C;
    S.IdentClasse = IdentClasseNotes(C);
    E.Ajouter<TNetServiceDastrelVLTAvant11_0_0>(u"SERVICE", S);
    for (Cardinal D = 0; D < T.DevoirsParClasse; ++D) {
      TypeNetDevoirDastrelVLTAvant11_0_0 V{};
      V.Ident = IdentDevoirNotes(C, D);
      V.IdentService = 400 + C;
      V.DateDevoir = 39400 + D;
      V.Coefficient = 1;
      V.Bareme = 20;
      E.Ajouter<TNetDevoirDastrelVLTAvant11_0_0>(u"DEVOIR", V);
    }
    for (Cardinal L = 0; L < T.ElevesParClasse; ++L) {
      TypeNetEleveDastrelVLTAvant11_0_0 Eleve{};
      Eleve.Ident = IdentEleveNotes(C, L);
      Eleve.Nom.Affecter(u"Eleve" + IntToStr(Integer(C)));
      Eleve.Prenom.Affecter(u"N" + IntToStr(Integer(L)));
      E.Ajouter<TNetEleveDastrelVLTAvant11_0_0>(u"ELEVE", Eleve);
      for (Cardinal D = 0; D < T.DevoirsParClasse; ++D) {
        TypeNetNoteDEleveVLTAvant11_0_0 N{};
        N.Ident = ++Note;
        N.Note = static_cast<TypeNote>(NoteEleveNotes(L, D));
        N.IdentEleve = IdentEleveNotes(C, L);
        N.IdentDevoir = IdentDevoirNotes(C, D);
        E.Ajouter<TNetNoteDEleveVLTAvant11_0_0>(u"NOTEDELEVE", N);
      }
    }
  }
  TParametresFixesEssai P;
  P.Version = {10, 0, 5, 0};  // an older version record has its second number 0
  return E.OctetsEditionProfesseurAncienne(P);
}

}  // namespace test
}  // namespace qv
