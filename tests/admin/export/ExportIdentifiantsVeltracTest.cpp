// The identifiers export's document over a small school base: every section written even empty,
// the fields by their rules (an empty birth date kept, no class, a guardian without students),
// a teacher with a CAS record left out unless asked for, and the two refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/base/DateHeure.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/config/Xml.h"
#include "admin/export/ExportIdentifiantsVeltrac.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/core/Requetes_AuthentifiantEleve.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/services/communication/I_ServiceGestionExportDonneesVersENT.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// Turns a call into the message of the Exception it raises. A call that raises nothing gives
// "(rien)", so a missing refusal shows up as a plain text difference; other exception types pass
// through.
template <class F>
String Message(F&& AAppel) {
  try {
    AAppel();
  } catch (const Exception& E) {
    return E.Message();
  }
  return u"(rien)";
}

// Builds a base with one main establishment and a matching code, the two things the export refuses
// to work without. Each test adds people to it or takes one of the two away.
class ExportIdentifiantsVeltrac : public testing::Test {
 protected:
  ExportIdentifiantsVeltrac() {
    // The establishment comes first because the main record refers to it by number. That record's
    // own number is kept in FPrincipal so that a test can delete it.
    const Cardinal E = ArticleEssai<TXiEtablissement>(*FBase, FIdent, [](TypeEtablissement& R) { R.NumeroRNE = u"0130001A"; });
    FPrincipal = ArticleEssai<TXiEtablissementBase>(*FBase, FIdent, [&](TypeEtablissementBase& R) {
      R.Rang = Et_Principal;
      R.NumeroEtablissement = E;
    });
    FParametres.CodeRapprochement = u"CODE-42";
  }
  // TRequetes decides the population: its GenreConnexion marks the record as a teacher's or a
  // student's. The result is the new record's number, which the caller stores in the person.
  template <class TRequetes>
  Cardinal Login(TypeGenreAuthentifiant AGenre, const String& ALogin) {
    TypeLoginCrypte L;
    L.SetValeur(ALogin);
    const TypeGenreConnexion Connexion = FBase->Requetes<TRequetes>()->GenreConnexion();
    return ArticleEssai<TXiAuthentifiant>(*FBase, FIdent, [&](TypeAuthentifiant& R) {
      R.GenreAuthentifiant = AGenre;
      R.GenreConnexion = Connexion;
      R.Login = L;
    });
  }
  Cardinal Adresse(const String& ACodePostal) {
    return ArticleEssai<TXiCoordonnees>(*FBase, FIdent, [&](TypeCoordonnees& R) { R.CodePostal = ACodePostal; });
  }
  // The export is parsed and its root written out again, so the comparison ignores what stands
  // before the root, and an export that is not well formed raises here.
  std::string Document(bool AInclure) {
    TBytes Octets;
    TExportIdentifiantsVeltrac::Exporter(FBase.get(), FParametres, Octets, AInclure);
    return TDocumentXml::Analyser(std::string(Octets.begin(), Octets.end())).Racine().VersOctets();
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TypeInfoExportCasIdProduit FParametres{};
  Cardinal FPrincipal = 0;
  Cardinal FIdent = 8000;
};

// MARTIN is created before DURAND but expected after, which shows that the export sorts by name
// and does not follow the order of creation.
TEST_F(ExportIdentifiantsVeltrac, LeDocumentDUnePetiteBase) {
  ArticleEssai<TXiProfesseur>(*FBase, FIdent, [&](TypeProfesseur& R) {
    R.Nom = u"MARTIN";
    R.Prenom = u"Luc";
    R.NUMEN = u"12E3456789ABC";
    R.DateNaissance = EncodeDate(1980, 5, 4);
    R.NumeroCoordonnees = Adresse(u"13013");
    R.NumeroAuthentifiantENT = Login<TRequetesAuthentifiantProfesseur>(GAut_ENT, u"LMARTIN");
    // The CAS login is empty on purpose: having the record is enough to leave the teacher out,
    // whatever it holds.
    R.NumeroAuthentifiantCAS = Login<TRequetesAuthentifiantProfesseur>(GAut_CAS, u"");
  });
  ArticleEssai<TXiProfesseur>(*FBase, FIdent, [&](TypeProfesseur& R) {
    R.Nom = u"DURAND";
    R.Prenom = u"Anne";
    R.NumeroAuthentifiantENT = Login<TRequetesAuthentifiantProfesseur>(GAut_ENT, u"ADURAND");
  });
  // Neither birth date nor sex is set. The expected document has an empty DateNaissance for the
  // first and "Masculin" for the second.
  ArticleEssai<TXiEleve>(*FBase, FIdent, [&](TypeEleve& R) {
    R.Nom = u"PETIT";
    R.Prenom = u"Léo";
    R.NumeroAuthentifiantENT = Login<TRequetesAuthentifiantEleve>(GAut_ENT, u"LPETIT");
  });
  // With no login and no student, the guardian is still exported, with an empty IdVeltrac and an
  // empty ResponsableDe. Both first names go together into Prenom.
  ArticleEssai<TXiResponsable>(*FBase, FIdent, [&](TypeResponsable& R) {
    R.Nom = u"PETIT";
    R.Prenoms = u"Marc Henri";
  });
  const std::string Debut = std::string(R"(<RequeteIdentifiantsCas xmlns="http://www.quorvale.fr/echangesidentifiantscas" )") +
                            R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )" +
                            R"(xsi:schemaLocation="http://www.quorvale.fr/echangesidentifiantscas )" +
                            R"(http://telechargement.quorvale.fr/telechargement/export/EchangesIdentifiantsCas.xsd" )" +
                            R"(CodeEtablissement="0130001A" CodeRapprochement="CODE-42">)";
  // A teacher's missing NUMEN, postal code and birth date leave no element at all, unlike a
  // student's birth date.
  const std::string Durand =
      R"(<Enseignant IdVeltrac="ADURAND"><Nom>DURAND</Nom><Prenom>Anne</Prenom></Enseignant>)";
  const std::string Martin = R"(<Enseignant IdVeltrac="LMARTIN"><NUMEN>12E3456789ABC</NUMEN><Nom>MARTIN</Nom>)"
                             R"(<Prenom>Luc</Prenom><CodePostal>13013</CodePostal>)"
                             R"(<DateNaissance>1980-05-04</DateNaissance></Enseignant>)";
  const std::string Reste =
      R"(<Eleves><Eleve IdVeltrac="LPETIT"><Nom>PETIT</Nom><Prenom>Léo</Prenom><DateNaissance/>)"
      R"(<Sexe>Masculin</Sexe></Eleve></Eleves>)"
      R"(<Responsables><Responsable IdVeltrac=""><Nom>PETIT</Nom><Prenom>Marc Henri</Prenom><ResponsableDe/>)"
      R"(</Responsable></Responsables><MaitresStage/><InspecteursPedagogiques/><Personnels/></RequeteIdentifiantsCas>)";
  // The teacher with a CAS record (even an empty one) left out; given when asked for, by name.
  EXPECT_EQ(Document(false), Debut + "<Enseignants>" + Durand + "</Enseignants>" + Reste);
  EXPECT_EQ(Document(true), Debut + "<Enseignants>" + Durand + Martin + "</Enseignants>" + Reste);
}

// The blank code is still in place when the main establishment is deleted, so the second message
// also shows that the UAI number is checked before the code.
TEST_F(ExportIdentifiantsVeltrac, LesRefus) {
  // Two spaces, not an empty text: a code made of blanks counts as missing.
  FParametres.CodeRapprochement = u"  ";
  EXPECT_EQ(Message([&] { Document(false); }), u"Le code de rapprochement n'est pas renseigné.");
  FBase->Table<TXiEtablissementBase>()->SupprimerEnMemoire(FPrincipal);
  EXPECT_EQ(Message([&] { Document(false); }), u"Le numéro UAI de l'établissement n'est pas renseigné.");
}

// Fills a settings section by hand, has it read, then checks the values given, those left to their
// defaults and the limits of the key reader.
TEST(ReglagesExportIdentifiants, LaSectionOuLesValeursDuFabricant) {
  DossierTemporaire Dossier;
  const TRef<TPersistanceParametresApplicatif> P =
      Creer<TPersistanceParametresApplicatif>(true, Dossier.Fichier("reglages.xcfg"));
  P->Charger();
  TNoeudXml Section;
  P->DeclarerSection(CSectionExportIdentifiantsCas, 1, Section, false);
  // The spaces around the address, the exponent and the file path must be gone once read. The
  // schema address is not given at all, so its default is expected.
  AjouterEnfantTexte(Section, u"UriEchanges", u" http://ent.exemple/echangesidentifiantscas ");
  // The maker's key in lower-case digits without its leading zeros; the provider's not
  // hexadecimal, so none.
  TNoeudXml Cle = Section.AjouterElement(u"CleQuorvale");
  AjouterEnfantTexte(Cle, u"Exposant", u" 10001 ");
  AjouterEnfantTexte(Cle, u"Modulo", u"00c0ffee");
  TNoeudXml Autre = Section.AjouterElement(u"CleKosmos");
  AjouterEnfantTexte(Autre, u"Exposant", u"10001");
  // The final Z is no hexadecimal digit. That alone drops the whole key, though its exponent is
  // good, and the other key is not affected.
  AjouterEnfantTexte(Autre, u"Modulo", u"c0ffeeZ");
  AjouterEnfantTexte(Section, u"FichierAutorites", u" /etc/quorvale/ent.pem ");
  LireReglagesExportIdentifiants(P.get());
  EXPECT_EQ(UriEchangesIdentifiantsCas(), u"http://ent.exemple/echangesidentifiantscas");
  EXPECT_EQ(UrlSchemaIdentifiantsCas(), CUrlSchemaIdentifiantsCasParDefaut);
  const TypeReglagesEnvoiExportIdentifiants& Envoi = ReglagesEnvoiExportIdentifiants();
  EXPECT_TRUE(Envoi.AvecCleQuorvale);
  // Digits are read as hexadecimal, so "10001" is 65537. Index 0 holds the lowest 32 bits:
  // "00c0ffee" fits there and the next word stays zero.
  EXPECT_EQ(Envoi.ExposantQuorvale[0], 0x10001u);
  EXPECT_EQ(Envoi.ModuloQuorvale[0], 0xC0FFEEu);
  EXPECT_EQ(Envoi.ModuloQuorvale[1], 0u);
  EXPECT_FALSE(Envoi.AvecCleKosmos);
  EXPECT_EQ(Envoi.FichierAutorites, u"/etc/quorvale/ent.pem");
  TypeEntierRsa2048 Entier;
  // A 2048-bit number takes 512 hexadecimal digits, that is 64 words of 32 bits. One digit more is
  // refused, and 512 times "f" fills the highest word, index 63.
  EXPECT_FALSE(EntierRsaDepuisHexa(String(513, u'1'), Entier));
  EXPECT_TRUE(EntierRsaDepuisHexa(String(512, u'f'), Entier));
  EXPECT_EQ(Entier[63], 0xFFFFFFFFu);
  // Reading without a source puts the defaults back and drops the key read before. The settings
  // are reached through free functions, so this also keeps the values above from staying on for
  // later tests.
  LireReglagesExportIdentifiants(nullptr);
  EXPECT_EQ(UriEchangesIdentifiantsCas(), CUriEchangesIdentifiantsCasParDefaut);
  EXPECT_FALSE(ReglagesEnvoiExportIdentifiants().AvecCleQuorvale) << "no key is built in";
}

}  // namespace
}  // namespace test
}  // namespace qv
