// The display texts of students and guardians for letters and messages: names in every format,
// titles and address texts, over a small school base.
#include <gtest/gtest.h>

#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/people/RequetesVisu_Responsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace {

// A title, an address in a town of a departement, students and guardians.
class TextesElevesResponsables : public testing::Test {
 protected:
  // The address is built from its far end: departement, then town, then country, since each row
  // stores the number of one already created. No student or guardian is made here; each test adds
  // its own.
  TextesElevesResponsables() {
    TypeCivilite C{};
    C.Ident = ++FIdent;
    C.Nom = u"Mme";
    FCivilite = FBase->Table<TXiCivilite>()->CreerArticleSansControle(C);
    TypeDepartement D{};
    D.Ident = ++FIdent;
    // The departement code is a text, so its leading zero survives to the expected "038".
    D.Code = u"038";
    TypeVille V{};
    V.Ident = ++FIdent;
    V.Libelle = u"Grenoble";
    V.NumeroDepartement = FBase->Table<TXiDepartement>()->CreerArticleSansControle(D);
    TypePays P{};
    P.Ident = ++FIdent;
    P.Nom = u"France";
    TypeCoordonnees A{};
    A.Ident = ++FIdent;
    // The four address lines all differ, so a getter that reads a neighbouring line fails its
    // check.
    A.Adresse1 = u"2 place Verdun";
    A.Adresse2 = u"Bât. B";
    A.Adresse3 = u"3e étage";
    A.Adresse4 = u"BP 12";
    A.CodePostal = u"38000";
    A.NumeroVille = FBase->Table<TXiVille>()->CreerArticleSansControle(V);
    A.NumeroPays = FBase->Table<TXiPays>()->CreerArticleSansControle(P);
    FAdresse = FBase->Table<TXiCoordonnees>()->CreerArticleSansControle(A);
  }
  // Creates a student with up to three separate first names; an empty text stands for a missing
  // one, and an address number of 0 for no address.
  Cardinal Eleve(const char16_t* ANom, const char16_t* APrenom, const char16_t* APrenom2, const char16_t* APrenom3,
                 Cardinal ACoordonnees = 0) {
    TypeEleve E{};
    // Called before the fields are set, so that the values given by the test are the ones that
    // stand.
    FBase->Table<TXiEleve>()->InitialiserContenu(E);
    E.Ident = ++FIdent;
    E.NumeroCivilite = FCivilite;  // a student's title is never shown
    E.Nom = ANom;
    E.Prenom = APrenom;
    E.Prenom2 = APrenom2;
    E.Prenom3 = APrenom3;
    E.NumeroCoordonnees = ACoordonnees;
    return FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
  }
  // A guardian has one text for all his first names where a student has three fields, which is why
  // the second and third first name are expected empty for him.
  Cardinal Responsable(Cardinal ACivilite, const char16_t* ANom, const char16_t* APrenoms, Cardinal ACoordonnees = 0) {
    TypeResponsable R{};
    FBase->Table<TXiResponsable>()->InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.NumeroCivilite = ACivilite;
    R.Nom = ANom;
    R.Prenoms = APrenoms;
    R.NumeroCoordonnees = ACoordonnees;
    return FBase->Table<TXiResponsable>()->CreerArticleSansControle(R);
  }

  // Has to stay above the two references: members are initialised in the order of their
  // declaration, and both references are obtained through this pointer.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  // Students and guardians are both reached through the same interface, so one table of cases can
  // serve the two.
  const IRequetesVisuIndividuMessage& FEleves = *FBase->Requetes<TRequetesVisuEleve>();
  const IRequetesVisuIndividuMessage& FResponsables = *FBase->Requetes<TRequetesVisuResponsable>();
  Cardinal FIdent = 100, FCivilite = 0, FAdresse = 0;
};

TEST_F(TextesElevesResponsables, NomsDansChaqueFormat) {
  // Capitals with a hyphen: the formatted first name restarts its capital after the hyphen,
  // "Abcd-Efg".
  const Cardinal Durand = Eleve(u"Durand", u"ABCD-EFG", u"Luc", u"Marc");
  // The blank is the sixth character, so the formatted name ends there: "Abcde". The second first
  // name is missing while the third is present, to check the joining.
  const Cardinal Roux = Eleve(u"Roux", u"ABCDE FGH", u"", u"Zoé");
  // Here the blank is the third character and is kept. The letter after it gets no capital, unlike
  // one after a hyphen, and the accented capital is lowered too: "Ab cdé".
  const Cardinal Blanc = Eleve(u"Blanc", u"AB CDÉ", u"", u"");
  const Cardinal Morel = Eleve(u"Morel", u"", u"", u"");
  // Small letters show that the initials are raised, "C." and "MC", while the full first names are
  // copied as they are.
  const Cardinal Martin = Responsable(FCivilite, u"Martin", u"claire anne");
  const Cardinal Petit = Responsable(0, u"Petit", u"");
  const IRequetesVisuIndividuMessage *E = &FEleves, *R = &FResponsables;
  struct TCas {
    const IRequetesVisuIndividuMessage* Requetes;
    Cardinal Personne;
    TypeModeNomEtPrenom Mode;
    const char16_t* Texte;
  };
  // MNP_1er_PrenomFormatte may shorten a student's first name but leaves its capitals, "ABCDE",
  // whereas the formats that join it to the name also change the case, "Abcde". A format with
  // title gives a student an empty text, not his name alone; a guardian without title does get his
  // name alone.
  const TCas Cas[] = {
      // A student in every format: no title ever, his three first names, his first name formatted.
      {E, Durand, MNP_Nom, u"Durand"},
      {E, Durand, MNP_Civ_Nom, u""},
      {E, Durand, MNP_Prenom, u"ABCD-EFG"},
      {E, Durand, MNP_Nom_Prenom, u"Durand ABCD-EFG"},
      {E, Durand, MNP_Civ_Nom_Prenom, u""},
      {E, Durand, MNP_Nom_IPrenom, u"Durand A."},
      {E, Durand, MNP_Civ_Nom_IPrenom, u""},
      {E, Durand, MNP_INom_IPrenom, u"DA"},
      {E, Durand, MNP_IPrenom_Nom, u"A. Durand"},
      {E, Durand, MNP_Civ_IPrenom_Nom, u""},
      {E, Durand, MNP_Prenom_Nom, u"ABCD-EFG Durand"},
      {E, Durand, MNP_Civ_Prenom_Nom, u""},
      {E, Durand, MNP_1er_Prenom, u"ABCD-EFG"},
      {E, Durand, MNP_2eme_Prenom, u"Luc"},
      {E, Durand, MNP_3eme_Prenom, u"Marc"},
      {E, Durand, MNP_Prenoms, u"ABCD-EFG Luc Marc"},
      {E, Durand, MNP_Nom_Prenoms, u"Durand ABCD-EFG Luc Marc"},
      {E, Durand, MNP_Civ_Nom_Prenoms, u""},
      {E, Durand, MNP_Nom_PremierPrenomFormatte, u"Durand Abcd-Efg"},
      {E, Durand, MNP_PremierPrenomFormatte_Nom, u"Abcd-Efg Durand"},
      {E, Durand, MNP_1er_PrenomFormatte, u"ABCD-EFG"},
      {E, Durand, static_cast<TypeModeNomEtPrenom>(21), u""},
      // A blank past the third character ends the formatted first name, one before it is kept.
      {E, Roux, MNP_Nom_PremierPrenomFormatte, u"Roux Abcde"},
      {E, Roux, MNP_1er_Prenom, u"ABCDE FGH"},
      {E, Roux, MNP_1er_PrenomFormatte, u"ABCDE"},
      {E, Roux, MNP_2eme_Prenom, u""},
      {E, Roux, MNP_Prenoms, u"ABCDE FGH Zoé"},  // no double blank for the missing second one
      {E, Roux, MNP_Nom_Prenoms, u"Roux ABCDE FGH Zoé"},
      {E, Blanc, MNP_Nom_PremierPrenomFormatte, u"Blanc Ab cdé"},
      {E, Blanc, MNP_PremierPrenomFormatte_Nom, u"Ab cdé Blanc"},
      // Without first name.
      {E, Morel, MNP_INom_IPrenom, u"M."},
      {E, Morel, MNP_Nom_IPrenom, u"Morel"},
      {E, Morel, MNP_IPrenom_Nom, u"Morel"},
      {E, Morel, MNP_Prenoms, u""},
      {E, Morel, MNP_Nom_Prenoms, u"Morel"},
      {E, Morel, MNP_Nom_PremierPrenomFormatte, u"Morel"},
      {E, Morel, MNP_PremierPrenomFormatte_Nom, u"Morel"},
      // A guardian: his title, his first names as one text.
      {R, Martin, MNP_Nom, u"Martin"},
      {R, Martin, MNP_Civ_Nom, u"Mme Martin"},
      {R, Martin, MNP_Prenom, u"claire anne"},
      {R, Martin, MNP_Nom_Prenom, u"Martin claire anne"},
      {R, Martin, MNP_Civ_Nom_Prenom, u"Mme Martin claire anne"},
      {R, Martin, MNP_Nom_IPrenom, u"Martin C."},
      {R, Martin, MNP_Civ_Nom_IPrenom, u"Mme Martin C."},
      {R, Martin, MNP_INom_IPrenom, u"MC"},
      {R, Martin, MNP_IPrenom_Nom, u"C. Martin"},
      {R, Martin, MNP_Civ_IPrenom_Nom, u"Mme C. Martin"},
      {R, Martin, MNP_Prenom_Nom, u"claire anne Martin"},
      {R, Martin, MNP_Civ_Prenom_Nom, u"Mme claire anne Martin"},
      {R, Martin, MNP_1er_Prenom, u"claire anne"},
      {R, Martin, MNP_2eme_Prenom, u""},
      {R, Martin, MNP_3eme_Prenom, u""},
      {R, Martin, MNP_Prenoms, u"claire anne"},
      {R, Martin, MNP_Nom_Prenoms, u"Martin claire anne"},
      {R, Martin, MNP_Civ_Nom_Prenoms, u"Mme Martin claire anne"},
      {R, Martin, MNP_Nom_PremierPrenomFormatte, u"Martin claire anne"},
      {R, Martin, MNP_PremierPrenomFormatte_Nom, u"claire anne Martin"},
      {R, Martin, MNP_1er_PrenomFormatte, u"claire anne"},
      {R, Martin, static_cast<TypeModeNomEtPrenom>(21), u""},
      // Without title nor first name: no leading blank.
      {R, Petit, MNP_Civ_Nom, u"Petit"},
      {R, Petit, MNP_Civ_IPrenom_Nom, u"Petit"},
      {R, Petit, MNP_INom_IPrenom, u"P."},
      // Unknown people.
      {E, Morel + 1, MNP_Nom, u""},
      {E, 0, MNP_Nom, u""},
      {R, Petit + 1, MNP_Civ_Nom, u""},
  };
  // Morel + 1 is the next number of the shared counter, which went to the guardian Martin: asked
  // for as a student it must still give an empty text. The message names the person and the
  // format, since a failure would otherwise not tell which row of the table it comes from.
  for (const TCas& C : Cas)
    EXPECT_EQ(C.Requetes->GetNomIndividu(C.Personne, C.Mode), C.Texte)
        << (C.Requetes == E ? "student " : "guardian ") << C.Personne << ", format " << static_cast<int>(C.Mode);
}

TEST_F(TextesElevesResponsables, TitreEtAdresse) {
  using TOperation = String (IRequetesVisuIndividuMessage::*)(Cardinal) const;
  // Each getter is paired with the text expected for a person who has the address. A further
  // address getter needs only one more line here.
  const std::pair<TOperation, const char16_t*> Textes[] = {
      {&IRequetesVisuIndividuMessage::GetAdresse1, u"2 place Verdun"},
      {&IRequetesVisuIndividuMessage::GetAdresse2, u"Bât. B"},
      {&IRequetesVisuIndividuMessage::GetAdresse3, u"3e étage"},
      {&IRequetesVisuIndividuMessage::GetAdresse4, u"BP 12"},
      {&IRequetesVisuIndividuMessage::GetCodePostal, u"38000"},
      {&IRequetesVisuIndividuMessage::GetVille, u"Grenoble"},
      {&IRequetesVisuIndividuMessage::GetCodeDepartement, u"038"},
      {&IRequetesVisuIndividuMessage::GetPays, u"France"},
  };
  // Declarators are initialised from left to right, so Eleve2 + 1 is the number that Resp1
  // receives next. He has a title and an address, so a student lookup that reached the guardians
  // would show "Mme" instead of an empty text.
  const Cardinal Eleve1 = Eleve(u"Durand", u"Léa", u"", u"", FAdresse), Eleve2 = Eleve(u"Roux", u"Jean", u"", u"");
  const Cardinal Resp1 = Responsable(FCivilite, u"Martin", u"Anne", FAdresse), Resp2 = Responsable(0, u"Petit", u"");
  struct TCas {
    const IRequetesVisuIndividuMessage* Requetes;
    Cardinal Personne;
    // Chooses between the texts above and an empty text for every address getter.
    bool AvecAdresse;
    const char16_t *Civilite, *Nom;
  };
  // Three situations for each kind of person: with address, without, and an unknown number. Eleve1
  // has a title in his record, and his expected one is empty all the same.
  const TCas Cas[] = {
      {&FEleves, Eleve1, true, u"", u"Durand Léa"},
      {&FEleves, Eleve2, false, u"", u"Roux Jean"},
      {&FEleves, Eleve2 + 1, false, u"", u""},
      {&FResponsables, Resp1, true, u"Mme", u"Martin Anne"},
      {&FResponsables, Resp2, false, u"", u"Petit"},
      {&FResponsables, Resp2 + 1, false, u"", u""},
  };
  for (const TCas& C : Cas) {
    // The getters run in an inner loop, so the trace is what tells whose text was wrong.
    SCOPED_TRACE(testing::Message() << (C.Requetes == &FEleves ? "student " : "guardian ") << C.Personne);
    EXPECT_EQ(C.Requetes->GetLibelleCivilite(C.Personne), C.Civilite);
    EXPECT_EQ(C.Requetes->GetNomIndividu(C.Personne, MNP_Nom_Prenom), C.Nom);
    // Eight getters for six entries make 48 checks, 16 with a text and 32 empty. The town's
    // departement is the longest path: person, address, town, departement. Without an address it
    // ends at the first step and must give an empty text.
    for (const auto& [Operation, Texte] : Textes)
      EXPECT_EQ((C.Requetes->*Operation)(C.Personne), C.AvecAdresse ? Texte : u"");
  }
}

}  // namespace
}  // namespace qv
