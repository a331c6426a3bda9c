// MIME entities, their encoded headers, the HTML mail's text and the batch's result messages.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "messaging/ClientSMTP.h"
#include "messaging/EnvoiCourriersHtml.h"

namespace qv {
namespace {

using TD = TCourrierHtml::TypeDestinataire;

// Only the sender's identity is set: these tests build text and open no connection. The accented
// name forces an encoded From line, and the reply address brings the Reply-To line.
TypeParametresSmtp Expediteur() {
  TypeParametresSmtp P;
  P.NomExpediteur = u"Hélène Durand";
  P.AdresseExpediteur = u"direction@ecole.test";
  P.AdresseReponse = u"secretariat@ecole.test";
  return P;
}

// Mixes the accepted forms of an address: quoted name with brackets, brackets alone, bare. The
// date, mailer and identifier are fixed by hand so that the whole text can be compared byte for
// byte.
void Remplir(TCourrierHtml& C) {
  C.AjouterDestinataire(u"\"Paul Martin\" <paul@famille.test>", TD::Direct);
  C.AjouterDestinataire(u"<marie@famille.test>", TD::Direct);
  C.AjouterDestinataire(u"tuteur@entreprise.test", TD::EnCopie);
  // The blind copy must appear in the envelope and in no header; CEntetes has no line for it.
  C.AjouterDestinataire(u"<archives@ecole.test>", TD::EnCopieCachee);
  C.Titre = u"Réunion parents";
  C.DateRfc822 = u"Wed, 05 Mar 2025 14:07:09 +0100";
  C.NomMailer = u"Quorvale 1.0";
  C.Identifiant = u"202503051407090.Quorvale_Ecole@hote";
  // The spaces in front are there to be trimmed from the text sent, while ContenuHtml must still
  // return them.
  C.SetContenuHtml(u"  <p>Le café</p>\r\n");
}

// The part common to a mail with and without attachment; the entity's own headers come before it.
// The sender's name is encoded with its quotes, =22, and its space, =20, whereas the subject
// encodes just the accented word. A second recipient goes on a folded line that begins with a tab.
const char* const CEntetes =
    "From: =?utf-8?Q?=22H=C3=A9l=C3=A8ne=20Durand=22?= <direction@ecole.test>\r\n"
    "Reply-To: secretariat@ecole.test\r\n"
    "TO: \"Paul Martin\" <paul@famille.test>,\r\n"
    "\t<marie@famille.test>\r\n"
    "CC: tuteur@entreprise.test\r\n"
    "Subject: =?utf-8?Q?R=C3=A9union?= parents\r\n"
    "Date: Wed, 05 Mar 2025 14:07:09 +0100\r\n"
    "X-Mailer: Quorvale 1.0\r\n"
    "Message-ID: <202503051407090.Quorvale_Ecole@hote>\r\n";

TEST(CourrierHtml, SansPieceJointeUneSeuleEntiteHtml) {
  TCourrierHtml C(u"NouvelleSection202503051407090");
  Remplir(C);
  // The us-ascii charset and 7bit encoding hold because the accented letter leaves as an entity,
  // &eacute;.
  EXPECT_EQ(StringVersUtf8(C.EntetesEtContenu(Expediteur())),
            std::string("MIME-Version: 1.0\r\n"
                        "Content-Type: text/html;\r\n"
                        "\tcharset=\"us-ascii\"\r\n"
                        "Content-Transfer-Encoding: 7bit\r\n") +
                CEntetes + "\r\n<p>Le caf&eacute;</p>\r\n");
  EXPECT_EQ(C.ContenuHtml(), u"  <p>Le café</p>\r\n");
  // Addresses alone, without names or brackets, in the order they were added, the blind copy
  // included.
  const std::vector<String> Enveloppe = {u"paul@famille.test", u"marie@famille.test", u"tuteur@entreprise.test",
                                         u"archives@ecole.test"};
  EXPECT_EQ(C.AdressesDestinataires(), Enveloppe);
}

TEST(CourrierHtml, AvecPieceJointeMultipartMixte) {
  TCourrierHtml C(u"S0");
  Remplir(C);
  TMemoryStream Flux;
  // The stream is not rewound after the write, yet the attachment must hold all four bytes.
  Flux.Write("PDF!", 4);
  // In the name, spaces become underscores and the colon and question mark disappear. The type
  // stays application/octet-stream because the extension is in capitals: "pdf" in small letters
  // gives application/pdf in the next test.
  TObjetMime* Piece = C.AjouterPieceJointe(&Flux, u"compte rendu: mars?.PDF");
  // Four bytes make two groups: "PDF" gives "UERG" and "!" gives "IQ==". The encoded text ends
  // with its own CR LF.
  EXPECT_EQ(Piece->Contenu(), u"UERGIQ==\r\n");
  EXPECT_EQ(StringVersUtf8(C.EntetesEtContenu(Expediteur())),
            std::string("MIME-Version: 1.0\r\n"
                        "Content-Type: multipart/mixed;\r\n"
                        "\tboundary=\"S0\"\r\n") +
                CEntetes +
                "\r\nThis is a multi-part message in MIME format.\r\n"
                "\r\n--S0\r\n"
                "Content-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\nContent-Transfer-Encoding: 7bit\r\n"
                "\r\n<p>Le caf&eacute;</p>\r\n"
                "\r\n--S0\r\n"
                "Content-Type: application/octet-stream;\r\n\tname=\"compte_rendu_mars.PDF\"\r\n"
                "Content-Transfer-Encoding: base64\r\n"
                "Content-Description: compte_rendu_mars.PDF\r\n"
                "Content-Disposition: attachment;\r\n\tfilename=\"compte_rendu_mars.PDF\"\r\n"
                "\r\nUERGIQ==\r\n"
                "\r\n--S0--\r\n");
}

TEST(CourrierHtml, PiecesJointesTypeEtNom) {
  struct TCas {
    const char16_t* Nom;
    const char16_t* Type;
  };
  // The type is looked up on what follows the first dot, so "tar.gz" is unknown and falls back to
  // application/octet-stream. In the last name accents are reduced to plain letters, and the line
  // end and colon are dropped.
  const TCas Cas[] = {
      {u"bilan.pdf", u"application/pdf; name=\"bilan.pdf\""},
      {u"photo.jpeg", u"image/jpeg; name=\"photo.jpeg\""},
      {u"archive.tar.gz", u"application/octet-stream; name=\"archive.tar.gz\""},  // after the first dot
      {u"sans extension", u"application/octet-stream; name=\"sans_extension\""},
      {u"élève\r\nX-Faux: oui.txt", u"text/plain; name=\"eleveX-Faux_oui.txt\""},  // no line end survives
  };
  for (const TCas& T : Cas) {
    TCourrierHtml C(u"S");
    // A null stream is accepted when only the headers matter. The header is stored on one line,
    // with "; name="; the fold seen in the sent text is made by EnChaine.
    EXPECT_EQ(C.AjouterPieceJointe(nullptr, T.Nom)->Entetes()[0], u"Content-Type: " + String(T.Type))
        << StringVersUtf8(T.Nom);
  }
}

TEST(CourrierHtml, EncodageDesEntetes) {
  struct TCas {
    const char16_t* Ligne;
    const char* Attendu;
  };
  // The limit of 12 is the price of closing one encoded word, "?=", and opening another,
  // "=?utf-8?Q?": 2 + 10 characters. A space written =20 costs 2 more than a plain one. Between
  // the accented words of the third case there are 3 spaces, costing 6, so the runs join; in the
  // fourth there are 6, costing 12, which is not less, so they stay apart.
  const TCas Cas[] = {
      {u"Subject: Réunion parents", "Subject: =?utf-8?Q?R=C3=A9union?= parents"},
      {u"Subject: sans accent \"cite\"", "Subject: sans accent \"cite\""},
      // The plain runs between two encoded ones join them while that costs less than 12.
      {u"Subject: Élève et parent réunis", "Subject: =?utf-8?Q?=C3=89l=C3=A8ve=20et=20parent=20r=C3=A9unis?="},
      {u"Subject: Élève a b c d e é", "Subject: =?utf-8?Q?=C3=89l=C3=A8ve?= a b c d e =?utf-8?Q?=C3=A9?="},
      {u"Subject: é_x.y=z", "Subject: =?utf-8?Q?=C3=A9=5Fx=2Ey=3Dz?="},
      // A quote in an encoded run: every run with a quote is encoded.
      {u"To: \"Zoé\" <z@x>, \"Luc\" <l@x>", "To: =?utf-8?Q?=22Zo=C3=A9=22?= <z@x>, =?utf-8?Q?=22Luc=22?= <l@x>"},
      {u"Subject: 😀", "Subject: =?utf-8?Q?=F0=9F=98=80?="},
  };
  for (const TCas& C : Cas) EXPECT_EQ(StringVersUtf8(EncoderEnteteMime(C.Ligne)), C.Attendu);
}

TEST(CourrierHtml, PliageDesEntetesEtFeuille) {
  // A fold replaces the space after a semicolon, but not when a space also stands before it: "a=1
  // ; b=2" stays on one line while "b=2; c=3" is split.
  TObjetMime M(u"text/plain; a=1 ; b=2; c=3", {});
  M.AjouterEntete(u"X-Essai: sans point-virgule");
  M.SetContenu(u"\r\n  texte \t\r\n");
  // The extra header passed here follows the entity's own, and the blanks and line ends around the
  // content are trimmed before one CR LF is added.
  EXPECT_EQ(M.EnChaine({u"X-Plus: 1"}, false),
            u"Content-Type: text/plain;\r\n\ta=1 ; b=2;\r\n\tc=3\r\nX-Essai: sans point-virgule\r\nX-Plus: 1\r\n\r\ntexte\r\n");
  // Bare CR and LF in a leaf's text end their lines with CR LF.
  TObjetMime Feuille(u"text/plain", {});
  // CR LF counts as one line end, so the LF after it makes an empty line: "trois", CR LF, LF
  // becomes "trois" and two CR LF.
  Feuille.SetContenu(u"un\ndeux\rtrois\r\n\nquatre");
  EXPECT_EQ(Feuille.EnChaine({}, false), u"Content-Type: text/plain\r\n\r\nun\r\ndeux\r\ntrois\r\n\r\nquatre\r\n");
}

TEST(CourrierHtml, EntitesPageEtAdresses) {
  TCourrierHtml C(u"S");
  // Only characters outside ASCII are turned into entities; tags and an existing &amp; are left
  // alone, so nothing is escaped twice. Reading back decodes every entity here, so &amp; returns
  // as a plain ampersand. The emoji, two UTF-16 units, must give one number: 65536 + 61 * 1024 +
  // 512 = 128512.
  C.SetContenuHtml(u"<p>œuvre à 5 € 😀 &amp;</p>");
  EXPECT_EQ(C.SectionHtml()->Contenu(), u"<p>&oelig;uvre &agrave; 5 &euro; &#128512; &amp;</p>");
  EXPECT_EQ(C.ContenuHtml(), u"<p>œuvre à 5 € 😀 &</p>");
  // The title is plain text and is escaped, quotes excepted, unlike the HTML content, which is
  // taken as markup.
  EXPECT_EQ(TCourrierHtml::DebutHTML(u"A & <B> \"c\""),
            u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n  <head>\r\n"
            u"    <meta http-equiv=\"Content-Type\"\r\n          content=\"text/html; charset=us-ascii\">\r\n"
            u"    <title>A &amp; &lt;B&gt; \"c\"</title>\r\n  </head>\r\n  <body>\r\n");
  EXPECT_EQ(TCourrierHtml::FinHTML(), u"  </body>\r\n</html>");
  EXPECT_EQ(TCourrierHtml::FormerAdresseEMail(u"Paul", u"Martin", u"p@x"), u"\"Paul Martin\" <p@x>");
  // A missing first name must leave no space inside the quotes; with both names missing the quotes
  // go too.
  EXPECT_EQ(TCourrierHtml::FormerAdresseEMail(u"", u"Martin", u"p@x"), u"\"Martin\" <p@x>");
  EXPECT_EQ(TCourrierHtml::FormerAdresseEMail(u"", u"", u"p@x"), u"<p@x>");
}

TEST(CourrierHtml, DateRfc822) {
  struct TCas {
    TDateTime Date;
    // Minutes to add to local time to reach UTC, so its sign is the opposite of the one written:
    // -60 gives +0100, 300 gives -0500, and -330, 5 hours and 30 minutes, gives +0530.
    Integer Biais;
    const char16_t* Attendu;
  };
  const TCas Cas[] = {
      {EncodeDateTime(2025, 3, 5, 14, 7, 9, 0), -60, u"Wed, 05 Mar 2025 14:07:09 +0100"},
      {EncodeDateTime(2024, 12, 29, 1, 2, 3, 0), 300, u"Sun, 29 Dec 2024 01:02:03 -0500"},
      {EncodeDateTime(1899, 12, 30, 0, 0, 0, 0), 0, u"Sat, 30 Dec 1899 00:00:00 +0000"},
      {EncodeDateTime(2026, 7, 4, 23, 59, 59, 0), -330, u"Sat, 04 Jul 2026 23:59:59 +0530"},
  };
  for (const TCas& C : Cas) EXPECT_EQ(TCourrierHtml::GetDateRfc822(C.Date, C.Biais), C.Attendu);
  const THorloge Avant = DefinirHorloge([] { return EncodeDateTime(2025, 3, 5, 14, 7, 9, 0); });
  const String Date = TCourrierHtml::GetDateRfc822();
  DefinirHorloge(Avant);
  // The clock is fixed but the offset comes from the machine's time zone. The first 26 characters
  // are compared, and the total of 31 leaves exactly 5 for the offset.
  EXPECT_EQ(Date.substr(0, 26), u"Wed, 05 Mar 2025 14:07:09 ");
  EXPECT_EQ(Date.size(), 31u);
}

// A subject, a display name or an address that would end its header line refuses the mail.
TEST(CourrierHtml, FinDeLigneRefusee) {
  // Covers CR LF, LF alone, CR alone and the null character, whose string needs an explicit length
  // because the literal would otherwise be cut at it.
  const std::function<void(TCourrierHtml&, TypeParametresSmtp&)> Cas[] = {
      [](TCourrierHtml& C, TypeParametresSmtp&) { C.Titre = u"Réunion\r\nBcc: tous@ailleurs.test"; },
      [](TCourrierHtml& C, TypeParametresSmtp&) { C.Titre = u"Réunion\n"; },
      [](TCourrierHtml&, TypeParametresSmtp& P) { P.NomExpediteur = u"Direction\r"; },
      [](TCourrierHtml&, TypeParametresSmtp& P) { P.AdresseExpediteur = String(u"a@b\0c", 5); },
      [](TCourrierHtml&, TypeParametresSmtp& P) { P.AdresseReponse = u"a@b\r\nX: y"; },
      [](TCourrierHtml& C, TypeParametresSmtp&) { C.AjouterDestinataire(u"\"P\r\n\" <p@x>", TD::EnCopie); },
  };
  for (const auto& Modifier : Cas) {
    TCourrierHtml C(u"S");
    Remplir(C);
    TypeParametresSmtp P = Expediteur();
    // Starts from a valid mail and valid settings, so the one value changed is the cause of the
    // refusal. It runs outside EXPECT_THROW: setting the value must succeed, and the error comes
    // when the text is built.
    Modifier(C, P);
    EXPECT_THROW(C.EntetesEtContenu(P), EConvertError);
  }
}

TEST(EnvoiCourriersHtml, MessagesDuResultat) {
  struct TCas {
    Integer Envoyes;
    std::vector<std::vector<String>> Echecs;  // the envelope of each failed mail
    const char* Message;
  };
  // The total is the mails sent plus the mails failed. Addresses are sorted and listed once:
  // failures for c, for a and b, and for a again are 3 mails but list a, b, c. Wording in the
  // singular depends on mails in the first line and on distinct addresses in the second.
  const TCas Cas[] = {
      {0, {}, "Aucun courrier électronique n'a été envoyé"},
      {1, {}, "Le courrier électronique a été envoyé avec succès."},
      {3, {}, "Les 3 courriers électroniques ont été envoyés avec succès."},
      {0, {{u"a@x"}}, "Le courrier électronique n'a pas pu être envoyé.\r\nLe destinataire concerné est a@x."},
      {0, {{u"c@x"}, {u"a@x", u"b@x"}, {u"a@x"}},
       "Aucun courrier électronique sur 3 n'a pu être envoyé.\r\nLes destinataires concernés sont :\r\n\ta@x\r\n\tb@x\r\n\tc@x"},
      {1, {{u"b@x"}, {u"a@x"}},
       "Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
       "2 courriers électroniques sur 3 n'ont pas pu être envoyés.\r\nLes destinataires concernés sont :\r\n\ta@x\r\n\tb@x"},
      {2, {{u"a@x"}},
       "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
       "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\nLe destinataire concerné est a@x."},
  };
  for (const TCas& C : Cas) {
    TBilanEnvoiCourriers Bilan;
    Bilan.Envoyes = C.Envoyes;
    for (const auto& Adresses : C.Echecs) Bilan.Echecs.push_back({u"refusé", Adresses});
    const TRef<IResultat> R = TEnvoiCourriersHtml::ResultatDuBilan(Bilan);
    EXPECT_EQ(StringVersUtf8(R->GetMessage()), C.Message);
    // An empty batch is not an error, while one failed mail among successes is. The sub-results
    // count failed mails, not addresses, so a mail with two recipients adds one.
    EXPECT_EQ(R->EstErreur(), !C.Echecs.empty());
    EXPECT_EQ(R->NbResultats(), static_cast<Integer>(C.Echecs.size()));
  }
  // A failure of the session: the error, with the result so far attached.
  TBilanEnvoiCourriers Bilan;
  Bilan.Envoyes = 1;
  // The flag alone makes the result an error, since Echecs is empty here. The session's message
  // takes the first place and the usual summary, one mail sent, moves to the single sub-result.
  Bilan.EchecSession = true;
  Bilan.MessageSession = u"Erreur socket asynchrone 111";
  const TRef<IResultat> R = TEnvoiCourriersHtml::ResultatDuBilan(Bilan);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(R->GetMessage(), u"Erreur socket asynchrone 111");
  ASSERT_EQ(R->NbResultats(), 1);
  EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"Le courrier électronique a été envoyé avec succès.");
}

}  // namespace
}  // namespace qv
