/*
 * Turns waiting messages into text for the user and stores lists of them as hexadecimal. Each pair
 * of Serialiser and Deserialiser handles the parent's part first, then its own fields in one fixed
 * order, so the two must change together. EnTexte runs the messages through a binary formatter and
 * encodes the bytes; DepuisTexte decodes them, rebuilds the objects and adds them to the list.
 * DeclarerClasses has to run before a stored list is read.
 */
#include "app/MessageAEnvoyer.h"

#include <memory>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Flux.h"
#include "core/base/Format.h"
#include "core/objets/Instanciateur.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_RESOURCESTRING(STexteListeMessagesIllisible, u"Liste de messages illisible")

QV_DEFINIR_CLASSE(TMessageAvecInfo, TResultatAvecTitre)
QV_DEFINIR_CLASSE(TMessageEchecArchivage, TMessageAvecInfo)
QV_DEFINIR_CLASSE(TMessageEchecSauvegarde, TMessageAvecInfo)
QV_DEFINIR_CLASSE(TMessageMiseAJourClient, TResultat)
QV_DEFINIR_CLASSE(TMessageMiseAJourClientSurDisqueDistant, TMessageMiseAJourClient)
QV_DEFINIR_CLASSE(TMessageMiseAJourClientSpecifique, TMessageMiseAJourClient)
QV_DEFINIR_CLASSE(TErreurVerifierAvantMiseEnService, TErreur_)
QV_DEFINIR_CLASSE(TResultatVerifierAvantMiseEnService, TResultat)
QV_DEFINIR_CLASSE(TErrSauvegardeLectureSeule, TErreur_)
QV_DEFINIR_CLASSE(TErrArchivageLectureSeule, TErreur_)
QV_DEFINIR_CLASSE(TResultatBaseSurLecteurReseau, TResultat)

String TResultatBaseSurLecteurReseau::GetMessage() {
  // A base at "/mnt/nas/Compta.dat" is named "Compta". The path is made absolute before its drive
  // is looked up, so a relative file name can be resolved too.
  return Format(Texte(SBaseSurLecteurReseau),
                {ChangeFileExt(ExtractFileName(FNomFichier), u""), Texte(FDistant ? SLecteurDistant : SDisqueAmovible),
                 IncludeTrailingPathDelimiter(TDisqueInfos::LecteurDuChemin(ExpandFileName(FNomFichier)))});
}

TRef<IResultat> TResultatBaseSurLecteurReseau::PourGenreLecteur(const String& ANomFichier, Cardinal AGenreLecteur) {
  if (AGenreLecteur != DRIVE_REMOTE && AGenreLecteur != DRIVE_REMOVABLE) return {};
  return TRef<IResultat>(Creer<TResultatBaseSurLecteurReseau>(ANomFichier, AGenreLecteur == DRIVE_REMOTE).get());
}

void TMessageAvecInfo::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultatAvecTitre::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FInfo);
}

void TMessageAvecInfo::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultatAvecTitre::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FInfo);
}

String TMessageEchecArchivage::GetMessage() { return Texte(SEchecArchivage, {FInfo}); }

String TMessageEchecSauvegarde::GetMessage() { return Texte(SEchecSauvegarde, {FInfo}); }

void TMessageMiseAJourClient::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  // The order is application, client version, server version, location, then date. No field name
  // is passed to the formatter, so another order in Deserialiser would swap, say, the two versions
  // without an error.
  for (const String* Champ : {&FApplication, &FVersionClient, &FVersionServeur, &FEmplacement})
    AFormatter->EcrireChaine(*Champ);
  AFormatter->EcrireDateTime(FDateConnexion);
}

void TMessageMiseAJourClient::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  for (String* Champ : {&FApplication, &FVersionClient, &FVersionServeur, &FEmplacement}) AFormatter->LireChaine(*Champ);
  AFormatter->LireDateTime(FDateConnexion);
}

String TMessageMiseAJourClientSurDisqueDistant::GetMessage() {
  // The arguments follow the order of the %s marks in the text; this one leaves out the client's
  // version and the connection date.
  return Texte(SMiseAJourClientSurDisqueDistant, {Trim(FApplication), FEmplacement, FVersionServeur});
}

String TMessageMiseAJourClientSpecifique::GetMessage() {
  Word Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milli = 0;
  DecodeDateTime(FDateConnexion, Annee, Mois, Jour, Heure, Minute, Seconde, Milli);
  // Padded with zeros: 5 March 2011 at 9:07 gives "05/03/2011" and "09:07". The seconds are
  // decoded but not shown.
  const String LDate = Format(u"%.2d/%.2d/%.4d", {Integer(Jour), Integer(Mois), Integer(Annee)});
  const String LHeure = Format(u"%.2d:%.2d", {Integer(Heure), Integer(Minute)});
  return Texte(SMiseAJourClientSpecifique, {FApplication, FEmplacement, LDate, LHeure, FVersionClient, FVersionServeur});
}

// ---------------------------------------------------------------------------------------------
// TListeMessagesParDestinataire

void TListeMessagesParDestinataire::DeclarerClasses() {
  // The classes that have a text of their own are declared, not their shared parents. A new class
  // to be kept in lists needs its line here.
  DeclarerMetaInfoClasse<TMessageEchecArchivage>();
  DeclarerMetaInfoClasse<TMessageEchecSauvegarde>();
  DeclarerMetaInfoClasse<TMessageMiseAJourClientSurDisqueDistant>();
  DeclarerMetaInfoClasse<TMessageMiseAJourClientSpecifique>();
}

String TListeMessagesParDestinataire::EnTexte() const {
  const auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  // The count goes first because DepuisTexte needs it to know how many objects to read.
  Formatter->EcrireLongInt(static_cast<LongInt>(FMessages.size()));
  for (const TRef<IResultat>& M : FMessages) Formatter->EcrireInterface(M.get(), nullptr);
  // The formatter was given no stream, so this cast relies on its default one being a
  // TMemoryStream.
  const TBytes& Octets = static_cast<TMemoryStream*>(Formatter->GetFlux())->Octets();
  return BinVersHexa(Octets.data(), static_cast<Integer>(Octets.size()));
}

void TListeMessagesParDestinataire::DepuisTexte(StringView ATexte) {
  // Checked before the stream is sized: the longest text accepted, 4194304 digits, takes 2097152
  // bytes.
  if (ATexte.size() > CTailleMaxTexteListeMessages || ATexte.size() % 2 != 0) throw EReadError(Texte(STexteListeMessagesIllisible));
  auto* Flux = new TMemoryStream;
  const auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, Flux, true);
  // The stream gets its size first because HexaVersBin writes straight into its memory: 10 digits
  // fill 5 bytes.
  Flux->SetSize(static_cast<Int64>(ATexte.size() / 2));
  if (!HexaVersBin(ATexte, Flux->Memory(), static_cast<Integer>(ATexte.size() / 2)))
    throw EReadError(Texte(STexteListeMessagesIllisible));
  Flux->SetPosition(0);
  LongInt Nombre = 0;
  Formatter->LireLongInt(Nombre);
  VerifierNombreLisible(Formatter.get(), Nombre, 4);  // each message has at least its name's size
  // Messages gather in a local table, so an exception on a later one leaves FMessages untouched.
  TTableauResultats Lus;
  for (LongInt I = 0; I < Nombre; ++I) {
    TRef<IResultat> M = Supports<IResultat>(Formatter->LireInterface(nullptr));
    if (!M) throw EReadError(Texte(STexteListeMessagesIllisible));
    Lus.push_back(std::move(M));
  }
  // Bytes left after the last message mean that the count and the content disagree, so the whole
  // text is refused.
  if (Flux->GetPosition() != Flux->GetSize()) throw EReadError(Texte(STexteListeMessagesIllisible));
  // Adds to the messages already held; a second call with the same text would double them.
  FMessages.insert(FMessages.end(), Lus.begin(), Lus.end());
}

}  // namespace qv
