// The rules the product's transfer applies to the export's texts of the students and guardians,
// and the articles that apply them before anything reaches the school base: a student or an
// option whose number is not a 32-bit decimal number is refused with a warning and changes
// nothing, the option and the guardian's link of a skipped student do nothing, a guardian's
// foreign town is split within its staging address.
#include <gtest/gtest.h>

#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "imports/national/kernel/Transitoires.h"
#include "imports/national/sconet/ArticlesDbSconetVLT.h"
#include "imports/national/sconet/BaseDbXMLSconetVLT.h"
#include "imports/national/sconet/ReglesSconetVLT.h"

namespace qv {
namespace {

TEST(ReglesSconetVLT, UnIdentifiantEstUnNombreDecimalDe32Bits) {
  struct TCas {
    const char16_t* Texte;
    Boolean Accepte;
    Cardinal Valeur;
  };
  // The limit is 2^32 - 1: 4294967295 is accepted and 4294967296, one more, is refused. The value
  // decides, not the length, since ten digits with leading zeros give 7. Spaces around the number
  // are ignored, but a space inside it, a sign or a letter causes a refusal, and so does a text
  // with no digit at all.
  const std::vector<TCas> Cas{{u"0", true, 0},
                              {u"1234567", true, 1234567},
                              {u" 42 ", true, 42},
                              {u"4294967295", true, 4294967295u},
                              {u"0000000007", true, 7},
                              {u"4294967296", false, 0},
                              {u"99999999999", false, 0},
                              {u"", false, 0},
                              {u"   ", false, 0},
                              {u"-1", false, 0},
                              {u"+1", false, 0},
                              {u"12a", false, 0},
                              {u"1 2", false, 0},
                              {u"0x10", false, 0},
                              {u"\u0661\u0662", false, 0}};  // Arabic-Indic digits are not decimal digits here
  for (const TCas& C : Cas) {
    // Starts at 99 so that a refused text shows that the function sets the value to 0 instead of
    // leaving it as it was.
    Cardinal V = 99;
    EXPECT_EQ(EntierSconet32(C.Texte, V), C.Accepte) << StringVersUtf8(C.Texte);
    EXPECT_EQ(V, C.Valeur) << StringVersUtf8(C.Texte);
  }
}

TEST(ReglesSconetVLT, UneCommuneEtrangereDonneCodePostalEtLibelle) {
  struct TCas {
    const char16_t* Commune;
    const char16_t* CodePostal;
    const char16_t* Libelle;
  };
  // Digits count as a postcode only when a space separates them from the rest, first at the head
  // of the text, then at its end. "LUXEMBOURG 2" has none at the head, so the final 2 is taken,
  // while "LONDON12" and "12BERLIN" stay whole. A text of digits alone is a label, so the label is
  // empty only for an empty text.
  const std::vector<TCas> Cas{{u"1000 BRUXELLES", u"1000", u"BRUXELLES"},
                              {u"  1000   BRUXELLES  ", u"1000", u"BRUXELLES"},
                              {u"LUXEMBOURG 2", u"2", u"LUXEMBOURG"},
                              {u"MADRID", u"", u"MADRID"},
                              {u"12345", u"", u"12345"},
                              {u"1000 BRUXELLES 5", u"1000", u"BRUXELLES 5"},  // leading digits win
                              {u"A 12", u"12", u"A"},
                              {u" 12", u"", u"12"},  // trimmed first: digits alone
                              {u"LONDON12", u"", u"LONDON12"},
                              {u"12BERLIN", u"", u"12BERLIN"},
                              {u"", u"", u""}};
  for (const TCas& C : Cas) {
    // Both outputs start with a wrong value, so an expected empty text proves that the function
    // wrote it.
    String Code = u"x", Libelle = u"x";
    DecouperCommuneEtrangere(C.Commune, Code, Libelle);
    EXPECT_EQ(Code, String(C.CodePostal)) << StringVersUtf8(C.Commune);
    EXPECT_EQ(Libelle, String(C.Libelle)) << StringVersUtf8(C.Commune);
  }
}

TEST(ReglesSconetVLT, LeLibelleDUneVilleDeNaissanceSuitLeDepartement) {
  struct TCas {
    const char16_t* Code;
    const char16_t* Libelle;
  };
  // The codes surround the points where the rule changes. 001, 075 and 095 are shown with their
  // last two digits, 971, 974 and 989 with all three. The codes 099, 970 and 990 and an empty code
  // leave the name bare.
  const std::vector<TCas> Cas{{u"075", u"PARIS (75)"},     {u"001", u"PARIS (01)"},  {u"095", u"PARIS (95)"},
                              {u"099", u"PARIS"},          {u"970", u"PARIS"},       {u"971", u"PARIS (971)"},
                              {u"974", u"PARIS (974)"},    {u"989", u"PARIS (989)"}, {u"990", u"PARIS"},
                              {u"", u"PARIS"}};
  for (const TCas& C : Cas) EXPECT_EQ(LibelleVilleNaissance(u"PARIS", C.Code), String(C.Libelle)) << StringVersUtf8(C.Code);
}

TEST(ReglesSconetVLT, TelephoneEtCivilites) {
  // Whatever is not a digit is dropped and the digits keep their order. An international number is
  // not rewritten: "+33 (0)6" gives 3306, with its country code and the zero in brackets.
  EXPECT_EQ(ChiffresTelephone(u"06 12-34.56 78"), u"0612345678");
  EXPECT_EQ(ChiffresTelephone(u"+33 (0)6"), u"3306");
  EXPECT_EQ(ChiffresTelephone(u""), u"");

  using O = TypeOrigineCiviliteSconet;
  EXPECT_EQ(OrigineCiviliteDeLibelle(u"MADAME"), O::Madame);
  EXPECT_EQ(OrigineCiviliteDeLibelle(u"MONSIEUR"), O::Monsieur);
  EXPECT_EQ(OrigineCiviliteDeLibelle(u"MADEMOISELLE"), O::Mademoiselle);
  // Compared exactly.
  EXPECT_EQ(OrigineCiviliteDeLibelle(u"Madame"), O::Aucune);
  EXPECT_EQ(OrigineCiviliteDeLibelle(u"MADAME "), O::Aucune);
  // The second source of a civility is the kinship code. The code "0" is a real value meaning both
  // persons, unlike an empty or unknown code, which gives none.
  EXPECT_EQ(OrigineCiviliteDeParente(u"1"), O::Monsieur);
  EXPECT_EQ(OrigineCiviliteDeParente(u"2"), O::Madame);
  EXPECT_EQ(OrigineCiviliteDeParente(u"0"), O::MonsieurMadame);
  EXPECT_EQ(OrigineCiviliteDeParente(u"3"), O::Aucune);
  EXPECT_EQ(OrigineCiviliteDeParente(u""), O::Aucune);
}

// A school side that must never be reached: every call is counted.
class TServicesMuets : public IServicesSconetVLT {
 public:
  void DebuterRun() override { ++FAppels; }
  void TerminerRun() override { ++FAppels; }
  void MettreAJourEtablissement(const TEtablissementSconet&) override { ++FAppels; }
  void DonnerRNEPrincipal(const String&) override { ++FAppels; }
  void ModifierCodePays(const String&, const String&) override { ++FAppels; }
  void ModifierCodeCommune(const String&, const String&, const String&) override { ++FAppels; }
  // The count serves as the returned number too. It is never 0 on the first calls, so an importer
  // that did get here would take the transfer as successful and go on.
  Cardinal TransfererMEF(const TMEFSconet&) override { return ++FAppels; }
  Cardinal TransfererNomenclature(TypeNomenclatureSconet, const String&, const String&, const String&) override {
    return ++FAppels;
  }
  Cardinal TransfererMatiere(const String&, const String&, const String&, const String&) override { return ++FAppels; }
  Cardinal LienMatiereMEF(Cardinal, Cardinal, TypeModaliteSconet) override { return ++FAppels; }
  Cardinal LienProfessionSituation(Cardinal, Cardinal) override { return ++FAppels; }
  Cardinal ClasseDeNom(const String&) override { return ++FAppels; }
  // The raised count converts to true, so this call also looks successful.
  Boolean LierClasseMEF(Cardinal, Cardinal) override { return ++FAppels; }
  void ReinitialiserNomsGroupeGEP() override { ++FAppels; }
  Cardinal GroupeDeCode(const String&) override { return ++FAppels; }
  void ModifierNomGroupeGEP(Cardinal, const String&) override { ++FAppels; }
  Boolean AjouterClasseKrT(Cardinal, const String&, const String&) override { return ++FAppels; }
  Boolean AjouterGroupeKrT(Cardinal, const String&, const String&) override { return ++FAppels; }
  // These two queries answer 0 and leave FAppels alone, so a count of 0 says nothing about them.
  Cardinal NombreClassesKrT() override { return 0; }
  Cardinal NombreGroupesKrT() override { return 0; }
  // Answers as if the correspondence had been validated, without showing anything or using the
  // function it receives.
  Integer AfficherCorrespondance(Integer, const std::function<void(const String&)>&) override {
    ++FAppels;
    return cCorrespondanceSconetValidee;
  }
  void SupprimerEleves(const TCardinalDynArray&) override { ++FAppels; }

  // The guardian calls that TServicesResponsables overrides further down have a default in the
  // interface and are not counted here.
  Cardinal FAppels = 0;
};

// An article of class T put into its table of ABase with those texts (field number, text).
template <class T, class TSconet>
TRef<TArticle> Article(TBaseDbXMLSconetVLT& ABase, const std::vector<std::pair<Integer, String>>& AChamps) {
  // Two classes are needed: T, which knows how to transfer, gives the article, and TSconet, the
  // class it stands for in the base, gives the table that will hold it.
  TRef<TArticle> A =
      TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<T>())->CreerArticle(nullptr, KIndiceArticleNul);
  auto* X = dynamic_cast<TArticleDbXML*>(A.get());
  // The article has no enclosing element and was not read from a file, so both links are cleared
  // before its fields are set.
  X->FArticleParent = nullptr;
  X->FBaseDbXML = nullptr;
  // The texts are set before Creer so that the new record already contains them. They are placed
  // by field number, and a field that is not listed is left alone.
  for (const auto& [N, Texte] : AChamps) dynamic_cast<TArticleAvecChamp*>(A.get())->SetChaine(N, Texte);
  TRef<IErreur> E;
  // The table is looked up with TSconet. A failure is recorded but does not stop the test, because
  // this function has to return an article.
  EXPECT_TRUE(A->Creer(dynamic_cast<TTable*>(ABase.TableDeClasse(ClasseArticleDe<TSconet>())), E));
  return A;
}

// The article's changes written into its table.
void Ecrire(TRef<TArticle>& AArticle) {
  // Needed after a setter is called on an article made by Article, which writes only the texts it
  // was given. References and school numbers set later reach the table through this call.
  TRef<IErreur> E;
  EXPECT_TRUE(AArticle->Modifier(E));
}

TEST(ReglesSconetVLT, UnNumeroNonNumeriqueDonneUnAvertissementEtNeChangeRien) {
  struct TCas {
    const char16_t* Valeur;
    Boolean Refuse;
  };
  // The last two values are valid numbers, kept as a counterpart: the refusal must depend on the
  // text and not on the way the article was prepared.
  const std::vector<TCas> Cas{{u"12a", true},         {u"", true},          {u"4294967296", true},
                              {u"-3", true},          {u"4294967295", false}, {u"17", false}};
  // The six values are tried on a student, then on an option. Each of the twelve rounds has its
  // own services and base, so the call count and the gauge start again from 0.
  for (Boolean Option : {false, true})
    for (const TCas& C : Cas) {
      const std::string Nom = (Option ? "NumOption " : "EleveId ") + StringVersUtf8(C.Valeur);
      TServicesMuets Services;
      TBaseDbXMLSconetVLT Base(Services);
      // The files must exist before the tables can be opened on them.
      Base.CreerFichiers();
      Base.OuvrirTables();
      // Field 1 of a student is EleveId; field 2 of an option is NumOption.
      TRef<TArticle> A = Option ? Article<TArticleDbSconetBEEEleveOptionEleveVLT, TArticleDbSconetBEEEleveOptionEleve>(
                                      Base, {{2, C.Valeur}})
                                : Article<TArticleDbSconetBEEEleveEleveVLT, TArticleDbSconetBEEEleveEleve>(Base, {{1, C.Valeur}});
      auto* X = dynamic_cast<TArticleDbXML*>(A.get());
      TRef<IErreurStatut> Erreur;
      X->Transferer(Erreur);
      if (C.Refuse) {
        ASSERT_TRUE(Erreur) << Nom;
        EXPECT_EQ(Erreur->Statut(), 72) << Nom;
        const String Message = Erreur->GetMessage();
        // The message has to say that the transfer failed and, below, which field is at fault,
        // since the status alone does not tell a student from an option.
        EXPECT_NE(Message.find(u"Erreur lors du transfert vers DadivoriZIR"), String::npos) << Nom;
        EXPECT_NE(Message.find(Option ? u"NumOption" : u"EleveId"), String::npos) << Nom;
      } else if (Erreur) {
        // A number goes on to the school side (here one that writes nothing): not refused as text.
        EXPECT_EQ(Erreur->GetMessage().find(u"n'est pas un nombre"), String::npos) << Nom;
      }
      // Nothing reached the school base, the article stays unlinked; the gauge advanced once.
      EXPECT_EQ(Services.FAppels, 0u) << Nom;
      // The number 0 means that the article is linked to nothing in the school base.
      EXPECT_EQ(X->NumeroArticleTableXi(), 0u) << Nom;
      // A refused article moves the gauge like an accepted one, so the progress shown still
      // reaches its end.
      EXPECT_EQ(Base.GetFichePatience()->GetPosition(), 1) << Nom;
      A->LibererTransitoire();
    }
}

TEST(ReglesSconetVLT, UnRefusCiteUneValeurBornee) {
  TServicesMuets Services;
  TBaseDbXMLSconetVLT Base(Services);
  Base.CreerFichiers();
  Base.OuvrirTables();
  const String Longue(5000, u'x');
  TRef<TArticle> A = Article<TArticleDbSconetBEEEleveEleveVLT, TArticleDbSconetBEEEleveEleve>(Base, {{1, Longue}});
  TRef<IErreurStatut> Erreur;
  dynamic_cast<TArticleDbXML*>(A.get())->Transferer(Erreur);
  ASSERT_TRUE(Erreur);
  // The value quoted is 5000 characters long and the whole message stays under 400, so the text
  // taken from the export is shortened before it is quoted.
  EXPECT_LT(Erreur->GetMessage().size(), 400u);
  A->LibererTransitoire();
}

TEST(ReglesSconetVLT, LOptionEtLeLienDUnEleveIgnoreNeFontRien) {
  // The second round repeats the same articles without skipping the student. Its error shows that
  // the silence of the first round comes from IgnorerEleve and not from the way the option was
  // built.
  for (Boolean Ignore : {true, false}) {
    TServicesMuets Services;
    TBaseDbXMLSconetVLT Base(Services);
    Base.CreerFichiers();
    Base.OuvrirTables();
    TRef<TArticle> Eleve = Article<TArticleDbSconetBEEEleveEleveVLT, TArticleDbSconetBEEEleveEleve>(Base, {{1, u"5"}});
    // An option whose number would be refused, and a guardian's link, both of that student.
    TRef<TArticle> Option =
        Article<TArticleDbSconetBEEEleveOptionEleveVLT, TArticleDbSconetBEEEleveOptionEleve>(Base, {{2, u"not a number"}});
    // Field 1 is the reference to the student, in the option as in the guardian's link.
    dynamic_cast<TArticleAvecChamp*>(Option.get())->SetArticleReference(1, Eleve.get());
    TRef<TArticle> Lien = Article<TArticleDbSconetBEERespResponsableEleveVLT, TArticleDbSconetBEERespResponsableEleve>(Base, {});
    dynamic_cast<TArticleAvecChamp*>(Lien.get())->SetArticleReference(1, Eleve.get());
    // Must come before the transfers, which look up the student among the skipped ones.
    if (Ignore) Base.IgnorerEleve(Eleve.get());
    TRef<IErreurStatut> ErreurOption, ErreurLien;
    dynamic_cast<TArticleDbXML*>(Option.get())->Transferer(ErreurOption);
    dynamic_cast<TArticleDbXML*>(Lien.get())->Transferer(ErreurLien);
    // The option's number is invalid in both rounds. It is refused only when the student is kept,
    // so the skip is tested before the number.
    EXPECT_EQ(Boolean(ErreurOption), !Ignore) << Ignore;
    // The link has no guardian, and that is not an error even when the student is kept.
    EXPECT_FALSE(ErreurLien) << Ignore;
    // A skipped student's articles do not move the gauge at all. Otherwise each of the two moves
    // it by one.
    EXPECT_EQ(Base.GetFichePatience()->GetPosition(), Ignore ? 0 : 2) << Ignore;
    EXPECT_EQ(Services.FAppels, 0u) << Ignore;
    // The articles that refer to the student are released before the student itself.
    Lien->LibererTransitoire();
    Option->LibererTransitoire();
    Eleve->LibererTransitoire();
  }
}

TEST(ReglesSconetVLT, UneAdresseDeResponsableCoupeSaCommuneEtrangere) {
  struct TCas {
    const char16_t* Commune;
    const char16_t* CodePostal;
    const char16_t* Libelle;
    const char16_t* CommuneEcrite;
  };
  // Field 7 foreign town, 8 postcode, 13 postal label.
  const std::vector<TCas> Cas{{u" 1000 BRUXELLES ", u"1000", u"BRUXELLES", u"1000 BRUXELLES"},
                              {u"LUXEMBOURG 2", u"2", u"LUXEMBOURG", u"LUXEMBOURG 2"},
                              {u"MADRID", u"", u"MADRID", u"MADRID"},
                              {u"", u"75001", u"PARIS", u""}};  // a French address keeps its postcode and label
  for (const TCas& C : Cas) {
    const std::string Nom = StringVersUtf8(C.Commune);
    TServicesMuets Services;
    TBaseDbXMLSconetVLT Base(Services);
    Base.CreerFichiers();
    Base.OuvrirTables();
    // The postcode and label start as 75001 and PARIS so that a replacement can be seen. For
    // "MADRID" the postcode becomes empty, because a foreign town without a number must not keep
    // the old one. With an empty foreign town both stay.
    TRef<TArticle> A = Article<TArticleDbSconetBEERespAdresseVLT, TArticleDbSconetBEERespAdresse>(
        Base, {{1, u"A1"}, {7, C.Commune}, {8, u"75001"}, {13, u"PARIS"}});
    auto* X = dynamic_cast<TArticleDbSconetBEERespAdresse*>(A.get());
    TRef<IErreurStatut> Erreur;
    X->Transferer(Erreur);
    EXPECT_FALSE(Erreur) << Nom;
    // The town itself is written back without its outer spaces, but it keeps its postcode: " 1000
    // BRUXELLES " becomes "1000 BRUXELLES".
    EXPECT_EQ(X->GetCommuneEtrangere(), String(C.CommuneEcrite)) << Nom;
    EXPECT_EQ(X->GetCodePostal(), String(C.CodePostal)) << Nom;
    EXPECT_EQ(X->GetLibellePostal(), String(C.Libelle)) << Nom;
    EXPECT_EQ(Base.GetFichePatience()->GetPosition(), 1) << Nom;
    // Transferring an address only prepares the staging article. The school side sees it later,
    // together with the guardian.
    EXPECT_EQ(Services.FAppels, 0u) << Nom;
    A->LibererTransitoire();
  }
}

// Records the guardians' calls; the students 5 and 6 exist in the school base.
class TServicesResponsables : public TServicesMuets {
 public:
  Boolean EleveExiste(Cardinal ANumero) override { return ANumero == 5 || ANumero == 6; }
  void DebuterResponsables() override { FAppelsResponsables.push_back(u"Debuter"); }
  void TerminerResponsables() override { FAppelsResponsables.push_back(u"Terminer"); }
  Cardinal TransfererResponsable(const TResponsableSconet& AResponsable) override {
    // A copy is kept, so the fields can still be checked once the transfer is over.
    FResponsables.push_back(AResponsable);
    FAppelsResponsables.push_back(u"Responsable");
    // The number given to the guardian in the school base. A test sets it to 0 to play a refusal.
    return FReponse;
  }
  void LierResponsable(Cardinal AEleve, Cardinal AResponsable, Cardinal ALienParente, Cardinal ARang) override {
    // Writes the four numbers in the order student, guardian, kinship, rank. They are converted to
    // Integer because the format uses %d.
    FAppelsResponsables.push_back(
        Format(u"Lien %d %d %d %d", {Integer(AEleve), Integer(AResponsable), Integer(ALienParente), Integer(ARang)}));
  }

  // The value differs from the student, kinship, profession and rank numbers used below, so two
  // arguments swapped by mistake would show in the recorded line.
  Cardinal FReponse = 31;
  std::vector<String> FAppelsResponsables;
  std::vector<TResponsableSconet> FResponsables;
};

TEST(ReglesSconetVLT, UnLienDonneSonResponsableALImportDesResponsables) {
  enum class TCasLien { Normal, ResponsableRefuse, EleveNonTransfere, EleveAbsent, EleveASupprimer, SansPersonne, SansAdresse };
  struct TCas {
    TCasLien Cas;
    std::vector<String> Appels;
    Cardinal NumeroLien;
  };
  // In "Lien 5 31 9 1" the student is 5, the guardian 31, the kinship 9 and the rank 1. A refused
  // guardian still leads to the link call, with 0 in its place, and the link's article keeps 0.
  // Without a usable student or without a person, nothing is called. A missing address does not
  // prevent the transfer.
  const std::vector<TCas> Cas{
      {TCasLien::Normal, {u"Responsable", u"Lien 5 31 9 1"}, 31},
      {TCasLien::ResponsableRefuse, {u"Responsable", u"Lien 5 0 9 1"}, 0},
      {TCasLien::EleveNonTransfere, {}, 0},
      {TCasLien::EleveAbsent, {}, 0},
      {TCasLien::EleveASupprimer, {}, 0},
      {TCasLien::SansPersonne, {}, 0},
      {TCasLien::SansAdresse, {u"Responsable", u"Lien 5 31 9 1"}, 31}};
  for (size_t I = 0; I < Cas.size(); ++I) {
    const TCas& C = Cas[I];
    TServicesResponsables Services;
    if (C.Cas == TCasLien::ResponsableRefuse) Services.FReponse = 0;
    TBaseDbXMLSconetVLT Base(Services);
    Base.CreerFichiers();
    Base.OuvrirTables();
    const auto Champs = [](TRef<TArticle>& A) { return dynamic_cast<TArticleDbXML*>(A.get()); };
    TRef<TArticle> Eleve = Article<TArticleDbSconetBEEEleveEleveVLT, TArticleDbSconetBEEEleveEleve>(Base, {{1, u"1001"}});
    // The three values lead to three situations: 0 is a student never transferred, 8 a number that
    // EleveExiste does not know, and 5 a student present in the school base.
    Champs(Eleve)->SetNumeroArticleTableXi(C.Cas == TCasLien::EleveNonTransfere ? 0 : C.Cas == TCasLien::EleveAbsent ? 8 : 5);
    Ecrire(Eleve);
    // The list of students to delete holds numbers of the school base, here the 5 given above, and
    // not the identifier 1001 of the export.
    if (C.Cas == TCasLien::EleveASupprimer) Base.AjouterEleveASupprimer(5);
    TRef<TArticle> Parente =
        Article<TArticleDbSconetBEENomencLienParenteVLT, TArticleDbSconetBEENomencLienParente>(Base, {{1, u"2"}});
    // The kinship has two values that must not be confused: its export code "2", passed with the
    // guardian, and its school number 9, used in the link.
    Champs(Parente)->SetNumeroArticleTableXi(9);
    Ecrire(Parente);
    TRef<TArticle> Profession =
        Article<TArticleDbSconetBEENomencProfessionVLT, TArticleDbSconetBEENomencProfession>(Base, {{1, u"P"}});
    Champs(Profession)->SetNumeroArticleTableXi(11);
    Ecrire(Profession);
    // The lines checked further down give the meaning of these fields: 2 and 3 are the address
    // lines, 8 the postcode, 9 and 11 the code and name of the country, 12 the department and 13
    // the postal label.
    TRef<TArticle> Adresse = Article<TArticleDbSconetBEERespAdresseVLT, TArticleDbSconetBEERespAdresse>(
        Base, {{1, u"A1"}, {2, u"1 RUE HAUTE"}, {3, u"BAT B"}, {8, u"1000"}, {9, u"131"}, {11, u"BELGIQUE"}, {12, u"99"},
               {13, u"BRUXELLES"}});
    // Field 3, 4 civility labels, 5 name, 6 first name, 7 home, 8 portable, 9 SMS, 10 work, 11 e-mail,
    // 12 address to communicate, 14 address, 15 profession.
    TRef<TArticle> Personne = Article<TArticleDbSconetBEERespPersonneVLT, TArticleDbSconetBEERespPersonne>(
        Base, {{1, u"P1"}, {3, u"MME"}, {4, u"MADAME"}, {5, u"DURAND"}, {6, u"ANNE"}, {7, u"01 02"}, {8, u"06.07"}, {9, u"1"},
               {10, u"03"}, {11, u"a@b.fr"}, {12, u"1"}});
    // Without this reference the address article exists in its table but the person does not lead
    // to it, which is what the case needs.
    if (C.Cas != TCasLien::SansAdresse) dynamic_cast<TArticleAvecChamp*>(Personne.get())->SetArticleReference(14, Adresse.get());
    dynamic_cast<TArticleAvecChamp*>(Personne.get())->SetArticleReference(15, Profession.get());
    Ecrire(Personne);
    // Field 3 becomes the rank, the last number of the expected link.
    TRef<TArticle> Lien =
        Article<TArticleDbSconetBEERespResponsableEleveVLT, TArticleDbSconetBEERespResponsableEleve>(Base, {{3, u"1"}});
    auto* L = dynamic_cast<TArticleAvecChamp*>(Lien.get());
    L->SetArticleReference(1, Eleve.get());
    // Field 2 is the guardian. In the case without a person it stays empty, although the person's
    // article was created.
    if (C.Cas != TCasLien::SansPersonne) L->SetArticleReference(2, Personne.get());
    L->SetArticleReference(4, Parente.get());
    Ecrire(Lien);
    TRef<IErreurStatut> Erreur;
    Champs(Lien)->Transferer(Erreur);
    EXPECT_FALSE(Erreur) << I;
    // Compares the calls and their order: the guardian must be transferred before the link, which
    // needs the number returned.
    EXPECT_EQ(Services.FAppelsResponsables, C.Appels) << I;
    // The link's article remembers the guardian's number, so 0 shows either a refusal or a
    // transfer that did not take place.
    EXPECT_EQ(Champs(Lien)->NumeroArticleTableXi(), C.NumeroLien) << I;
    // The gauge moves once even in the cases that call nothing, unlike for a skipped student,
    // where it does not move.
    EXPECT_EQ(Base.GetFichePatience()->GetPosition(), 1) << I;
    if (C.Cas == TCasLien::Normal || C.Cas == TCasLien::SansAdresse) {
      ASSERT_EQ(Services.FResponsables.size(), 1u) << I;
      const TResponsableSconet& R = Services.FResponsables[0];
      EXPECT_EQ(R.Eleve, 5u);
      EXPECT_EQ(R.Nom, u"DURAND");
      EXPECT_EQ(R.Prenom, u"ANNE");
      EXPECT_EQ(R.CiviliteCourte, u"MME");
      EXPECT_EQ(R.CiviliteLongue, u"MADAME");
      EXPECT_EQ(R.CodeParente, u"2");
      // The telephone numbers are handed over as the export wrote them, spaces and dots included.
      // They are not reduced to digits at this stage.
      EXPECT_EQ(R.TelephoneFixe, u"01 02");
      EXPECT_EQ(R.TelephonePortable, u"06.07");
      EXPECT_EQ(R.AutreTelephone, u"03");
      EXPECT_EQ(R.Email, u"a@b.fr");
      EXPECT_TRUE(R.SMSAccepte);
      // Field 12 is "1", an address that may be communicated, so the private flag is the opposite
      // of the text.
      EXPECT_FALSE(R.AdressePrivee);
      // The profession is passed by its school number 11, not by its export code "P".
      EXPECT_EQ(R.Profession, 11u);
      EXPECT_EQ(R.AvecAdresse, C.Cas == TCasLien::Normal);
      if (C.Cas == TCasLien::Normal) {
        EXPECT_EQ(R.Ligne1Adresse, u"1 RUE HAUTE");
        EXPECT_EQ(R.Ligne2Adresse, u"BAT B");
        EXPECT_EQ(R.CodePostal, u"1000");
        EXPECT_EQ(R.LibellePostal, u"BRUXELLES");
        EXPECT_EQ(R.CodeDepartement, u"99");
        EXPECT_EQ(R.CodePays, u"131");
        EXPECT_EQ(R.LLPays, u"BELGIQUE");
      } else {
        // Together with AvecAdresse at false, the address line stays empty instead of holding
        // something left over.
        EXPECT_TRUE(R.Ligne1Adresse.empty());
      }
    }
    // Released from the link down to the student, so that an article goes before those it refers
    // to.
    for (TRef<TArticle>* A : {&Lien, &Personne, &Adresse, &Profession, &Parente, &Eleve}) (*A)->LibererTransitoire();
  }
}

TEST(ReglesSconetVLT, LImportDesResponsablesVitLeTempsDeLaTableDesLiens) {
  TServicesResponsables Services;
  TBaseDbXMLSconetVLT Base(Services);
  Base.CreerFichiers();
  Base.OuvrirTables();
  TRef<IErreurStatut> Erreur;
  // Transfers the whole table instead of a single article. The table is empty here, so only what
  // surrounds the articles is recorded.
  Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEERespResponsableEleve>())->Transferer(&Base, Erreur);
  EXPECT_FALSE(Erreur);
  // The start and end calls come in pairs even when there is no link to transfer. The parentheses
  // keep the preprocessor from splitting the braced list at its comma.
  EXPECT_EQ(Services.FAppelsResponsables, (std::vector<String>{u"Debuter", u"Terminer"}));
}

TEST(ReglesSconetVLT, SeuleUneAdresseACommuniquerEstPublique) {
  struct TCas {
    const char16_t* Communication;
    const char16_t* SMS;
    Boolean Privee;
    Boolean SMSAccepte;
  };
  // Only the exact text "1" means yes, for both fields. "0", an empty text, "2" and the letter "O"
  // mean no, so an unclear value keeps the address private and refuses messages.
  const std::vector<TCas> Cas{
      {u"1", u"1", false, true}, {u"0", u"0", true, false}, {u"", u"", true, false}, {u"2", u"O", true, false}};
  for (const TCas& C : Cas) {
    TServicesResponsables Services;
    TBaseDbXMLSconetVLT Base(Services);
    Base.CreerFichiers();
    Base.OuvrirTables();
    TRef<TArticle> Eleve = Article<TArticleDbSconetBEEEleveEleveVLT, TArticleDbSconetBEEEleveEleve>(Base, {{1, u"1001"}});
    // The number 6 is one that EleveExiste accepts. An unknown student would stop the link before
    // the guardian is recorded.
    dynamic_cast<TArticleDbXML*>(Eleve.get())->SetNumeroArticleTableXi(6);
    Ecrire(Eleve);
    TRef<TArticle> Personne = Article<TArticleDbSconetBEERespPersonneVLT, TArticleDbSconetBEERespPersonne>(
        Base, {{1, u"P1"}, {5, u"DURAND"}, {9, C.SMS}, {12, C.Communication}});
    TRef<TArticle> Lien = Article<TArticleDbSconetBEERespResponsableEleveVLT, TArticleDbSconetBEERespResponsableEleve>(Base, {});
    dynamic_cast<TArticleAvecChamp*>(Lien.get())->SetArticleReference(1, Eleve.get());
    dynamic_cast<TArticleAvecChamp*>(Lien.get())->SetArticleReference(2, Personne.get());
    Ecrire(Lien);
    TRef<IErreurStatut> Erreur;
    dynamic_cast<TArticleDbXML*>(Lien.get())->Transferer(Erreur);
    // Stops the test if the guardian was not recorded, because the lines below read the first
    // entry.
    ASSERT_EQ(Services.FResponsables.size(), 1u) << StringVersUtf8(C.Communication);
    EXPECT_EQ(Services.FResponsables[0].AdressePrivee, C.Privee) << StringVersUtf8(C.Communication);
    EXPECT_EQ(Services.FResponsables[0].SMSAccepte, C.SMSAccepte) << StringVersUtf8(C.SMS);
    // Without kinship and legal rank: no kinship, no rank.
    EXPECT_EQ(Services.FAppelsResponsables.back(), u"Lien 6 31 0 0");
    for (TRef<TArticle>* A : {&Lien, &Personne, &Eleve}) (*A)->LibererTransitoire();
  }
}

}  // namespace
}  // namespace qv
