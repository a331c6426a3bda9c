// An HTML e-mail: recipients by kind, subject, date, mailer, message identifier, an HTML body
// in US-ASCII (other characters as HTML entities) and attachments in Base64.
//
// Structure, for the separator S: the mail is "multipart/mixed" (boundary S), its first section
// Corps "multipart/related" (boundary S_Corps), whose first section SectionHtml is the
// "text/html" part in 7bit; both multiparts are written as their one section when they have
// only it, so that a mail without attachment is a single text/html entity.
//
// A subject, a display name or an address holding CR, LF or NUL is refused (EConvertError) when
// the message text is made: nothing of that mail is sent.
#pragma once

#include <array>

#include "messaging/ObjetMime.h"
#include "messaging/TypeParametresSmtp.h"

namespace qv {

class TCourrierHtml : public TObjetMime {
 public:
  enum class TypeDestinataire { Direct, EnCopie, EnCopieCachee };

  explicit TCourrierHtml(const String& ASeparateur);

  // The address text as given: "\"Name\" <address>", "<address>" or a bare address.
  void AjouterDestinataire(const String& ADestinataire, TypeDestinataire AType);
  const std::vector<String>& Destinataires(TypeDestinataire AType) const { return FDestinataires[static_cast<size_t>(AType)]; }

  TObjetMime* Corps() const { return Section(0); }
  TObjetMime* SectionHtml() const { return Corps()->Section(0); }
  String ContenuHtml() const;
  void SetContenuHtml(const String& AHtml);

  static String DebutHTML(const String& ATitre);
  static String FinHTML();
  // An attachment section; its content is the stream's Base64 text when a stream is given.
  TObjetMime* AjouterPieceJointe(TStream* APieceJointe, const String& ANomPieceJointe);
  static String FormerAdresseEMail(const String& APrenom, const String& ANom, const String& AEmail);
  // The current local time, "Wed, 05 Mar 2025 14:07:09 +0100".
  static String GetDateRfc822();
  static String GetDateRfc822(TDateTime ADate, Integer ABiaisMinutes);
  static String ExtraireExtension(const String& ANomCompletFichier);
  // The complete message text: the headers, then the entity as a container.
  String EntetesEtContenu(const TypeParametresSmtp& AParametres) const;
  // The envelope addresses: To, Cc then Bcc, each the text between "<" and ">" when it has one.
  std::vector<String> AdressesDestinataires() const;

  String Titre, NomMailer, Identifiant, DateRfc822;

 private:
  std::array<std::vector<String>, 3> FDestinataires;
};

// The media type of an extension (compared with case), application/octet-stream when unknown.
String TypeMediaExtension(const String& AExtension);
// Every character outside US-ASCII as its HTML entity, and back.
String RemplacerParEntites(StringView ATexte);
String RemplacerEntitesParCaracteres(StringView ATexte);

}  // namespace qv
