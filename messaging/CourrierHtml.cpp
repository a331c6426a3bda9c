#include "messaging/CourrierHtml.h"

#include <cmath>
#include <unordered_map>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/EntiteHtml.h"
#include "core/base/Format.h"
#include "core/base/RoutinesTexte.h"
#include "messaging/ClientSMTP.h"

namespace qv {

namespace {

// The header lines of a recipient list: "TO: a," then "\tb," ... "\tz"; none for an empty list.
void AjouterListe(std::vector<String>& AEntetes, StringView ANom, const std::vector<String>& AListe) {
  for (size_t I = 0; I < AListe.size(); ++I) {
    String Ligne = I == 0 ? String(ANom) + u": " + AListe[I] : u"\t" + AListe[I];
    if (I + 1 < AListe.size()) Ligne += u",";
    AEntetes.push_back(std::move(Ligne));
  }
}

}  // namespace

String TypeMediaExtension(const String& AExtension) {
  static const std::unordered_map<String, String> Types = {
      {u"txt", u"text/plain"}, {u"htm", u"text/html"}, {u"html", u"text/html"}, {u"css", u"text/css"},
      {u"png", u"image/png"}, {u"gif", u"image/gif"}, {u"jpg", u"image/jpeg"}, {u"jpeg", u"image/jpeg"},
      {u"bmp", u"image/bmp"}, {u"tif", u"image/tiff"}, {u"bz2", u"application/x-bzip"},
      {u"gz", u"application/x-gzip"}, {u"tar", u"application/x-tar"}, {u"zip", u"application/zip"},
      {u"aif", u"audio/aiff"}, {u"aiff", u"audio/aiff"}, {u"mid", u"audio/mid"}, {u"midi", u"audio/mid"},
      {u"mp3", u"audio/mpeg"}, {u"ogg", u"audio/ogg"}, {u"wav", u"audio/wav"}, {u"wma", u"audio/x-ms-wma"},
      {u"asf", u"video/x-ms-asf"}, {u"asx", u"video/x-ms-asf"}, {u"avi", u"video/avi"}, {u"mpg", u"video/mpeg"},
      {u"mpeg", u"video/mpeg"}, {u"wmv", u"video/x-ms-wmv"}, {u"wmx", u"video/x-ms-wmx"}, {u"xml", u"text/xml"},
      {u"xsl", u"text/xsl"}, {u"doc", u"application/msword"}, {u"rtf", u"application/msword"},
      {u"xls", u"application/excel"}, {u"pps", u"application/vnd.ms-powerpoint"},
      {u"ppt", u"application/vnd.ms-powerpoint"}, {u"pdf", u"application/pdf"},
      {u"ai", u"application/postscript"}, {u"eps", u"application/postscript"}, {u"psd", u"image/psd"},
      {u"swf", u"application/x-shockwave-flash"}, {u"ra", u"audio/vnd.rn-realaudio"},
      {u"ram", u"audio/x-pn-realaudio"}, {u"rm", u"application/vnd.rn-realmedia"},
      {u"rv", u"video/vnd.rn-realvideo"}, {u"exe", u"application/x-msdownload"}};
  const auto I = Types.find(AExtension);
  return I == Types.end() ? String(u"application/octet-stream") : I->second;
}

String RemplacerParEntites(StringView ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const char16_t C = ATexte[I];
    if (C <= 127) {
      R += C;
    } else if (C >= 0xD800 && C <= 0xDBFF && I + 1 < ATexte.size() && ATexte[I + 1] >= 0xDC00 && ATexte[I + 1] <= 0xDFFF) {
      const Cardinal Code = 0x10000 + ((static_cast<Cardinal>(C) - 0xD800) << 10) + (ATexte[I + 1] - 0xDC00);
      R += u"&#" + IntToStr(Code) + u";";
      ++I;
    } else {
      R += EntitesHtml().EntiteDuCaractere(C);
    }
  }
  return R;
}

String RemplacerEntitesParCaracteres(StringView ATexte) {
  String R;
  R.reserve(ATexte.size());
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const size_t Fin = ATexte[I] == u'&' ? ATexte.find(u';', I) : StringView::npos;
    if (Fin == StringView::npos || Fin - I > 12) {
      R += ATexte[I];
      continue;
    }
    const StringView Entite = ATexte.substr(I, Fin - I + 1);
    Cardinal Code = 0;
    bool Connue = false;
    if (Entite.size() > 3 && Entite[1] == u'#') {
      Int64 Valeur = 0;
      Connue = EssayerEntierDecimal(Entite.substr(2, Entite.size() - 3), Valeur, 1, 0x10FFFF) &&
               EstChiffre(Entite[2]);
      Code = static_cast<Cardinal>(Valeur);
    } else {
      Connue = EntitesHtml().ChercherCodeEntite(Entite, Code);
    }
    if (!Connue || (Code >= 0xD800 && Code <= 0xDFFF)) {
      R += ATexte[I];
      continue;
    }
    if (Code >= 0x10000) {
      R += static_cast<char16_t>(0xD800 + ((Code - 0x10000) >> 10));
      R += static_cast<char16_t>(0xDC00 + ((Code - 0x10000) & 0x3FF));
    } else {
      R += static_cast<char16_t>(Code);
    }
    I = Fin;
  }
  return R;
}

TCourrierHtml::TCourrierHtml(const String& ASeparateur)
    : TObjetMime(u"multipart/mixed; boundary=\"" + ASeparateur + u"\"", {}) {
  SetSeparateur(ASeparateur);
  SetReduireSiUneSeuleSection(true);
  TObjetMime* Corps =
      AjouterSection(u"multipart/related; type=\"text/html\"; boundary=\"" + ASeparateur + u"_Corps\"", {});
  Corps->SetSeparateur(ASeparateur + u"_Corps");
  Corps->SetReduireSiUneSeuleSection(true);
  Corps->AjouterSection(u"text/html; charset=\"us-ascii\"", u"7bit");
}

void TCourrierHtml::AjouterDestinataire(const String& ADestinataire, TypeDestinataire AType) {
  FDestinataires[static_cast<size_t>(AType)].push_back(ADestinataire);
}

String TCourrierHtml::ContenuHtml() const { return RemplacerEntitesParCaracteres(SectionHtml()->Contenu()); }

void TCourrierHtml::SetContenuHtml(const String& AHtml) { SectionHtml()->SetContenu(RemplacerParEntites(AHtml)); }

String TCourrierHtml::DebutHTML(const String& ATitre) {
  return u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">" + CRLFSmtp + u"<html>" + CRLFSmtp +
         u"  <head>" + CRLFSmtp + u"    <meta http-equiv=\"Content-Type\"" + CRLFSmtp +
         u"          content=\"text/html; charset=us-ascii\">" + CRLFSmtp + u"    <title>" + EchapperXML(ATitre, false) +
         u"</title>" + CRLFSmtp + u"  </head>" + CRLFSmtp + u"  <body>" + CRLFSmtp;
}

String TCourrierHtml::FinHTML() { return u"  </body>" + CRLFSmtp + u"</html>"; }

TObjetMime* TCourrierHtml::AjouterPieceJointe(TStream* APieceJointe, const String& ANomPieceJointe) {
  const String Type = TypeMediaExtension(ExtraireExtension(ANomPieceJointe));
  String Nom = NomFichierValide(ANomPieceJointe);
  // Nor may a control character end the header lines the name is written in.
  std::erase_if(Nom, [](char16_t C) { return C < 32 || C == 127; });
  TObjetMime* Section = AjouterSection(Type + u"; name=\"" + Nom + u"\"", u"base64");
  Section->AjouterEntete(u"Content-Description: " + Nom);
  Section->AjouterEntete(u"Content-Disposition: attachment; filename=\"" + Nom + u"\"");
  if (APieceJointe) Section->SetContenu(EncoderEnBase64(*APieceJointe));
  return Section;
}

String TCourrierHtml::FormerAdresseEMail(const String& APrenom, const String& ANom, const String& AEmail) {
  String Affiche = APrenom;
  AjouterAvecSeparateur(Affiche, ANom, u" ");
  const String Adresse = u"<" + AEmail + u">";
  return Affiche.empty() ? Adresse : u"\"" + Affiche + u"\" " + Adresse;
}

String TCourrierHtml::GetDateRfc822() {
  const TDateTime Maintenant = Now();
  const double Secondes =
      std::chrono::duration<double>(DateTimeVersInstant(Maintenant).time_since_epoch()).count();
  const TDateTime Utc = Secondes / SecsPerDay + UnixDateDelta;
  const auto Decalage = static_cast<Integer>(std::lround((Maintenant - Utc) * MinsPerDay));
  return GetDateRfc822(Maintenant, -Decalage);
}

String TCourrierHtml::GetDateRfc822(TDateTime ADate, Integer ABiaisMinutes) {
  static constexpr const char16_t* Jours[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
  static constexpr const char16_t* Mois[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                             u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  Word A, M, J, H, N, S, Ms;
  DecodeDateTime(ADate, A, M, J, H, N, S, Ms);
  // 1899-12-30, day 0, was a Saturday.
  const auto Jour = static_cast<Int64>(std::floor(ADate));
  const auto IndexJour = static_cast<size_t>(((Jour + 6) % 7 + 7) % 7);
  String R = Format(u"%0:s, %1:.2d %2:s %3:.4d %4:.2d:%5:.2d:%6:.2d",
                    {Jours[IndexJour], static_cast<int>(J), Mois[M - 1], static_cast<int>(A), static_cast<int>(H),
                     static_cast<int>(N), static_cast<int>(S)});
  const Integer Absolu = ABiaisMinutes < 0 ? -ABiaisMinutes : ABiaisMinutes;
  R += ABiaisMinutes <= 0 ? u" +" : u" -";
  return R + Format(u"%0:.2d%1:.2d", {Absolu / 60, Absolu % 60});
}

String TCourrierHtml::ExtraireExtension(const String& ANomCompletFichier) {
  const size_t Point = ANomCompletFichier.find(u'.');
  return Point == String::npos ? String() : ANomCompletFichier.substr(Point + 1);
}

String TCourrierHtml::EntetesEtContenu(const TypeParametresSmtp& AParametres) const {
  VerifierSansFinDeLigne(Titre);
  VerifierSansFinDeLigne(AParametres.NomExpediteur);
  VerifierSansFinDeLigne(AParametres.AdresseExpediteur);
  VerifierSansFinDeLigne(AParametres.AdresseReponse);
  for (const auto& Liste : FDestinataires)
    for (const String& D : Liste) VerifierSansFinDeLigne(D);
  std::vector<String> Entetes;
  Entetes.push_back(u"From: " + FormerAdresseEMail({}, AParametres.NomExpediteur, AParametres.AdresseExpediteur));
  if (!AParametres.AdresseReponse.empty()) Entetes.push_back(u"Reply-To: " + AParametres.AdresseReponse);
  AjouterListe(Entetes, u"TO", Destinataires(TypeDestinataire::Direct));
  AjouterListe(Entetes, u"CC", Destinataires(TypeDestinataire::EnCopie));
  Entetes.push_back(u"Subject: " + Titre);
  Entetes.push_back(u"Date: " + DateRfc822);
  Entetes.push_back(u"X-Mailer: " + NomMailer);
  Entetes.push_back(u"Message-ID: <" + Identifiant + u">");
  return EnChaine(Entetes, true);
}

std::vector<String> TCourrierHtml::AdressesDestinataires() const {
  std::vector<String> Adresses;
  for (const auto& Liste : FDestinataires)
    for (const String& D : Liste) {
      const size_t Debut = D.find(u'<');
      if (Debut == String::npos) {
        Adresses.push_back(D);
        continue;
      }
      const size_t Fin = D.find(u'>', Debut + 1);
      Adresses.push_back(D.substr(Debut + 1, Fin == String::npos ? String::npos : Fin - Debut - 1));
    }
  return Adresses;
}

}  // namespace qv
