// The mail to the support service: the phone's pairs, the fields that block the sending, the
// contact table, the 998-character wrap and the escaping of the description, the recipient
// checks, the attachment only after its confirmation, and the body that aiosmtpd receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "admin/LecteurZip.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/serial/Erreur.h"
#include "messaging/CourrierHtml.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "messaging/ParametresInternet.h"
#include "tests/messaging/AideMessagerie.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "ui/screens/CourrierAssistance.h"
#include "ui/screens/FicheCourrierAssistance.h"

namespace qv {
namespace {

// A mail whose mandatory fields are filled.
void Remplir(TCourrierAssistance& M) {
  // Runs first, and every case of the mandatory-field table calls this helper again on the same
  // object, so the field emptied by the previous case is back before the next one is emptied.
  M.Init();
  M.FNomExpediteur = u"Hélène Durand";
  M.SetTelephone(u"01 02 03 04 05");
  M.FDescription = {u"La base ne s'ouvre plus."};
  M.FEMailContact = u"assistance@editeur.test";
  // Together with the name in the version below, this number makes the expected subject: "VELTRAC
  // - Client : C-42 - SAV".
  M.FInformationClient.NumeroClient = u"C-42";
  M.FVersionLogiciel = CreerVersion({21, 0, 0, 15}, u"VELTRAC");
}

TEST(CourrierAssistance, TelephoneEnPairesEtChampsObligatoires) {
  TCourrierAssistance M;
  Remplir(M);
  // The setter drops the spaces, so "01 02 03 04 05" is kept as ten digits. The body puts a space
  // back after each pair, the last one included, which is why the expected cell has a space before
  // its closing tag.
  EXPECT_EQ(M.FTelephone, u"0102030405");
  EXPECT_NE(M.CorpsHtml().find(u"<TD><B>01 02 03 04 05 </B></TD>"), String::npos);
  EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(u""), u"");
  // A short number is not split into pairs: the digits stay together and are followed by spaces.
  // An empty one stays empty, without padding.
  EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(u"0102"), u"0102        ");
  // 0 means that nothing blocks the sending; each other code names the first obstacle found: 1 the
  // base, 2 the description, 3 the sender's name, 4 the telephone, 5 the contact address.
  EXPECT_EQ(M.VerificationConformiteInfos(), 0);
  // A base named that does not exist blocks the sending, attached or not.
  M.FAvecBase = false;
  M.FNomBase = u"/nulle/part/College.vlt";
  EXPECT_EQ(M.VerificationConformiteInfos(), 1);
  M.FNomBase.clear();
  struct TCas {
    std::function<void(TCourrierAssistance&)> Vider;
    Integer Code;
  };
  // Each case spoils a single field of a mail that is otherwise complete, so the code can come
  // from that field alone. Blanks count as empty: a description of two spaces gives 2 and a
  // telephone of two spaces gives 4.
  for (const TCas& C : {TCas{[](TCourrierAssistance& X) { X.FDescription = {u"  "}; }, 2},
                        TCas{[](TCourrierAssistance& X) { X.FNomExpediteur.clear(); }, 3},
                        TCas{[](TCourrierAssistance& X) { X.SetTelephone(u"  "); }, 4},
                        TCas{[](TCourrierAssistance& X) { X.FEMailContact.clear(); }, 5}}) {
    Remplir(M);
    C.Vider(M);
    EXPECT_EQ(M.VerificationConformiteInfos(), C.Code);
  }
}

TEST(CourrierAssistance, TableDuContactSeulementAvecUnContact) {
  TCourrierAssistance M;
  Remplir(M);
  // Without a contact name the whole table is left out, not shown with an empty cell.
  EXPECT_EQ(M.CorpsHtml().find(u"Contact :"), String::npos);
  M.FNomContact = u"M. Martin <support>";
  const String C = M.CorpsHtml();
  // The name is typed text placed in HTML, so its angle brackets must come out as entities;
  // otherwise "<support>" would be read as a tag and vanish from the mail.
  EXPECT_NE(C.find(u"<Table>\r\n   <TR>\r\n      <TD>Contact :</TD>\r\n      <TD><B>M. Martin &lt;support&gt;</B></TD>"),
            String::npos);
  EXPECT_LT(C.find(u"Contact :"), C.find(u"Référence client :"));
  EXPECT_EQ(M.Sujet(), u"VELTRAC - Client : C-42 - SAV");
}

TEST(CourrierAssistance, Coupure998) {
  // The lengths sit around the limit of 998: 500 + 1 + 600 = 1101 has a space to cut at, 1200 has
  // none, and 1000 exceeds it by two.
  const String A(500, u'a'), B(600, u'b'), X(1200, u'x'), Long(1000, u'l');
  struct TCas {
    String Texte, Attendu;
  };
  // The cut falls after the last space that fits, and that space stays at the end of the first
  // line. Without a space the text is cut at exactly 998, leaving 1200 - 998 = 202. A line break
  // already present starts a new count, so 1000 letters give 998 and 2, and "fin" keeps its own
  // line.
  for (const TCas& C : {TCas{u"court texte", u"court texte"},
                        TCas{A + u" " + B, A + u" \r\n" + B},
                        TCas{X, String(998, u'x') + u"\r\n" + String(202, u'x')},
                        TCas{Long + u"\r\n" + u"fin", String(998, u'l') + u"\r\nll\r\nfin"}}) {
    EXPECT_EQ(TCourrierAssistance::Couper998(C.Texte), C.Attendu);
  }
}

TEST(CourrierAssistance, DescriptionEchappee) {
  TCourrierAssistance M;
  Remplir(M);
  // The accented letters have named entities, while U+0151 has to use its decimal code, 0x151 =
  // 337. Each line of the description ends with its own <br>, the last one too.
  M.FDescription = {u"Élève <3> & é", u"\u0151"};
  EXPECT_EQ(M.DescriptionHtml(),
            u"<B><B>&Eacute;l&egrave;ve &lt;3&gt; &amp; &eacute;<br>\r\n&#337;<br>\r\n</B>\r\n</B>");
}

TEST(CourrierAssistance, UnSeulDestinataire) {
  // Anything that could make the field more than one plain address is refused: line breaks, which
  // would end the SMTP command and begin another, lists, angle brackets, inner spaces, and a
  // number of @ signs other than one.
  for (const char16_t* A : {u"a@b.test\r\nRCPT TO:<c@d.test>", u"a@b.test\n", u"a@b.test, c@d.test", u"<a@b.test>",
                            u"a b@c.test", u"", u"sans-arobase", u"a@b@c.test"})
    EXPECT_FALSE(AdresseAssistanceValide(A)) << StringVersUtf8(A);
  EXPECT_TRUE(AdresseAssistanceValide(u"assistance@editeur.test"));
}

// The base is compressed into the mail's private folder only after the confirmation naming it;
// the folder goes with the mail.
TEST(CourrierAssistance, PieceJointeApresConfirmation) {
  test::DossierTemporaire D;
  // The stream is a temporary, closed at the end of the statement, so the content is on disk
  // before the base is compressed.
  std::ofstream(D.Chemin() / "College.vlt") << "base";
  std::ofstream(D.Chemin() / "College.bak") << "copie";
  // Kept outside the block so that the folder's path can still be tested once the mail is
  // destroyed.
  String Dossier;
  {
    TCourrierAssistance M;
    Remplir(M);
    M.FNomBase = D.Texte("College.vlt");
    Dossier = M.FRepertoireTemp;
    ASSERT_FALSE(Dossier.empty());
    std::vector<String> Questions;
    // A "no" to the question leaves the archive name empty, and no second question follows.
    JoindreBaseAssistance(M, [&](const String& Q) {
      Questions.push_back(Q);
      return false;
    });
    EXPECT_TRUE(M.FNomFichierZip.empty());
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_NE(Questions[0].find(u"College.vlt va être envoyée non chiffrée"), String::npos);
    // Even with every question answered yes, nothing is attached while the base is not asked for.
    M.FAvecBase = false;
    JoindreBaseAssistance(M, [&](const String&) { return true; });
    EXPECT_TRUE(M.FNomFichierZip.empty());
    M.FAvecBase = true;
    JoindreBaseAssistance(M, [&](const String&) { return true; });
    // The archive takes the base's name with .zip in place of its extension. The folder already
    // ends with a separator, since the name is simply appended to it.
    EXPECT_EQ(M.FNomFichierZip, Dossier + u"College.zip");
    EXPECT_TRUE(TFile::Exists(M.FNomFichierZip));
  }
  // The mail's destruction at the end of the block removed the folder together with the archive in
  // it.
  EXPECT_FALSE(TDirectory::Exists(Dossier));
}

// With a users' folder beside the base, its files go only when the sender says yes to the
// second question; the base's other companions follow their extensions.
TEST(CourrierAssistance, UtilisateursSeulementSurDemande) {
  test::DossierTemporaire D;
  // The users' folder is found under a directory named after the base without its extension.
  std::filesystem::create_directories(D.Chemin() / "College/UTILISATEURS");
  std::ofstream(D.Chemin() / "College.vlt") << "base";
  // This companion is in neither expected list: it stays out of the archive whatever the answer
  // about the users.
  std::ofstream(D.Chemin() / "College.sav") << "ancienne";
  std::ofstream(D.Chemin() / "College/UTILISATEURS/01_00000001.util") << "u";
  for (const bool Oui : {false, true}) {
    TCourrierAssistance M;
    Remplir(M);
    M.FNomBase = D.Texte("College.vlt");
    std::vector<String> Questions;
    JoindreBaseAssistance(M, [&](const String& Q) {
      Questions.push_back(Q);
      // The question is stored before the test, so the size is 1 for the first question, which
      // gets yes, and 2 for the second, which gets the answer of the current run.
      return Questions.size() == 1 || Oui;
    });
    ASSERT_EQ(Questions.size(), 2u);
    EXPECT_NE(Questions[1].find(u"UTILISATEURS"), String::npos);
    EXPECT_EQ(M.FAvecUtilisateurs, Oui);
    ASSERT_EQ(M.FNomFichierZip, M.FRepertoireTemp + u"College.zip");
    TArchiveZipLue Lue;
    Lue.Ouvrir(M.FNomFichierZip);
    std::vector<String> Noms;
    for (const TEntreeZipLue& E : Lue.Entrees()) Noms.push_back(E.Nom);
    // Sorted because the order of the entries in the archive is not what is tested.
    std::sort(Noms.begin(), Noms.end());
    const std::vector<String> Attendus = Oui ? std::vector<String>{u"College.vlt", u"College/UTILISATEURS/01_00000001.util"}
                                             : std::vector<String>{u"College.vlt"};
    EXPECT_EQ(Noms, Attendus);
  }
}

TEST(CourrierAssistance, ResultatAvecDetail) {
  TRef<IResultat> R(Construire<TErreur>(true, String(u"Le courrier électronique n'a pas pu être envoyé.")));
  // Without a nested result the text is the message alone, with no empty "Détail" heading.
  EXPECT_EQ(TexteResultatEnvoiAssistance(R), u"Le courrier électronique n'a pas pu être envoyé.");
  R->AjouterResultat(Construire<TErreur>(true, String(u"550 refusé")));
  EXPECT_EQ(TexteResultatEnvoiAssistance(R), u"Le courrier électronique n'a pas pu être envoyé.\n\nDétail :\n550 refusé");
}

// Settings for a server on the loopback address. STARTTLS is ignored, so the exchange stays in
// clear, and the sender's address given here is the one looked for in the server's journal.
TypeParametresSmtp ParametresServeur(unsigned short APort) {
  TypeParametresSmtp P;
  P.Confirmes = true;
  P.NomServeur = u"127.0.0.1";
  P.PortIpServeur = APort;
  P.NomExpediteur = u"Collège";
  P.AdresseExpediteur = u"direction@ecole.test";
  P.TimeOut = 10000;
  P.IgnorerStartTls = true;
  return P;
}

// Turns pairs of hexadecimal digits back into bytes: "4142" gives "AB". A last digit without a
// partner is dropped.
std::string DeHexa(const std::string& H) {
  std::string R;
  for (size_t I = 0; I + 1 < H.size(); I += 2) R += char(std::stoi(H.substr(I, 2), nullptr, 16));
  return R;
}

// The server receives the body built, to the one address; a refused recipient sends nothing.
TEST(CourrierAssistance, EnvoiAuServeur) {
  test::TServeurSmtpEssai Serveur("clair");
  const TypeParametresSmtp P = ParametresServeur(Serveur.Port());
  // The source is shared by the whole program, so it is set back to null below. The lambda holds
  // its own copy of the settings.
  DefinirSourceParametresSmtp([P] { return P; });
  TCourrierAssistance M;
  Remplir(M);
  M.FEMailContact = u"a@b.test, c@d.test";
  // The address is refused before anything is sent: the result is an error and the journal stays
  // empty.
  EXPECT_TRUE(M.EnvoyerMailAssistance()->EstErreur());
  EXPECT_TRUE(Serveur.Journal().empty());

  M.FEMailContact = u"assistance@editeur.test";
  // The accented letter exercises the replacement by entities, and the 1200 letters force the wrap
  // at 998, so both are checked on what really arrives.
  M.FDescription = {u"Ligne é", String(1200, u'z')};
  const TRef<IResultat> R = M.EnvoyerMailAssistance();
  // Reset before the ASSERT lines, which leave the test at once when they fail and would let these
  // settings reach the next test.
  DefinirSourceParametresSmtp(nullptr);
  EXPECT_FALSE(R->EstErreur()) << StringVersUtf8(R->GetMessage());
  const std::vector<std::string> Journal = Serveur.Journal();
  ASSERT_EQ(Journal.size(), 2u);
  // The journal entry is one line: the sender, the single recipient, then the message in
  // hexadecimal up to the end.
  const std::string Debut = "MESSAGE 0 direction@ecole.test assistance@editeur.test ";
  ASSERT_EQ(Journal[1].rfind(Debut, 0), 0u);
  const std::string Texte = DeHexa(Journal[1].substr(Debut.size()));
  // The first empty line separates the headers from the body; the four characters skipped below
  // are that separator.
  const size_t Corps = Texte.find("\r\n\r\n");
  ASSERT_NE(Corps, std::string::npos);
  std::string Attendu = StringVersUtf8(RemplacerParEntites(M.CorpsHtml()));
  // Trailing line breaks are removed from the received text only, so the comparison also needs a
  // built body that does not end with one.
  std::string Recu = Texte.substr(Corps + 4);
  while (!Recu.empty() && (Recu.back() == '\n' || Recu.back() == '\r')) Recu.pop_back();
  EXPECT_EQ(Recu, Attendu);
}

// A server that cannot be reached: the editor is offered, and giving it up ends the command
// before the form.
TEST(CourrierAssistance, ConnexionEchoueeEditeurAbandonne) {
  // Port 1 of the loopback address, where no mail server is expected to answer.
  TypeParametresSmtp P = ParametresServeur(1);
  P.TimeOut = 2000;
  DefinirSourceParametresSmtp([P] { return P; });
  int Editions = 0, Fiches = 0;
  // Returning false stands for giving up the editor. The previous handler is kept to be put back,
  // as this one refers to local counters.
  const TDemandeParametresSmtp Ancienne = DefinirDemandeParametresSmtp([&](TypeParametresSmtp&) {
    ++Editions;
    return false;
  });
  // Counts any modal form that would open; the expected zero shows that the command stopped before
  // its own.
  const TFicheModale::TPilote Pilote = TFicheModale::DefinirPilote([&](TFicheModale&) { ++Fiches; });
  EXPECT_FALSE(GererEnvoiDUneBaseALAssistance());
  TFicheModale::DefinirPilote(Pilote);
  DefinirDemandeParametresSmtp(Ancienne);
  DefinirSourceParametresSmtp(nullptr);
  EXPECT_EQ(Editions, 1);
  EXPECT_EQ(Fiches, 0);
}

}  // namespace
}  // namespace qv
