/*
 * Keeps the administration journal as an XML document in memory, saved to JournalAdmin.xml after
 * each event. AjouterEvenement appends an event, lets ArchiverJournal move the oldest ones to a
 * numbered archive file once the counter reaches its limit, then saves. GetJournal answers a query
 * by category on the live journal or on one archive. FEvenements and FNbEvenements point into
 * FDocument, so InitialiserJournal replaces the three together. Errors are journalled elsewhere
 * and do not reach the callers of these two methods.
 */
#include "app/AdminJournalEvenement.h"

#include <filesystem>
#include <system_error>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {
constexpr StringView CRoot = u"ROOT";
constexpr StringView CNbEvents = u"NBEVENTS";
constexpr StringView CJournauxPrecedents = u"JOURNAUXPRECEDENTS";
constexpr StringView CJournal = u"JOURNAL";
constexpr StringView CEvents = u"EVENTS";
constexpr StringView CEvent = u"EVENT";
constexpr StringView CCategorie = u"CATEGORIE";

// The error_code overload does not throw: a path that cannot be examined counts as no file.
bool FichierExiste(const String& ANom) {
  std::error_code E;
  return std::filesystem::is_regular_file(std::filesystem::path(StringVersUtf8(ANom)), E);
}

// The element's text replaced.
void DefinirTexte(TNoeudXml ANoeud, StringView ATexte) {
  // Child elements stay. The old text has to go first, or a counter passing from 41 to 42 would
  // read 4142.
  for (TNoeudXml Enfant : ANoeud.Enfants())
    if (!Enfant.EstElement()) Enfant.Supprimer();
  ANoeud.AjouterTexte(ATexte);
}

String DateEvenement(TDateTime AMaintenant) {
  Word Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milli = 0;
  DecodeDateTime(AMaintenant, Annee, Mois, Jour, Heure, Minute, Seconde, Milli);
  // Fixed widths with leading zeros make the texts sort in time order; milliseconds are dropped.
  return Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d",
                {Integer(Annee), Integer(Mois), Integer(Jour), Integer(Heure), Integer(Minute), Integer(Seconde)});
}

std::vector<TNoeudXml> Elements(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement()) R.push_back(E);
  return R;
}
}  // namespace

TRef<IAdminJournalEvenement> GetAdminJournalEvenement() {
  return Supports<IAdminJournalEvenement>(TSingletonDictionnaireExtensions::GetExtension(IAdminJournalEvenement::IID));
}

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(bool ALiberationAutomatique, const String& ARepertoire)
    : TObjetInterfacable(ALiberationAutomatique), FRepertoireDemande(ARepertoire) {
  // A journal that cannot be opened or created must not stop the construction; the restart event
  // below tries again if there is still no document.
  try {
    if (!FDocument) InitialiserJournal();
  } catch (...) {
    JournaliserExceptionIgnoree(u"TAdminServeurJournalEvenement");
  }
  AjouterEvenement(u"HIST", 0, Texte(SRedemarrageServeur));
}

void TAdminServeurJournalEvenement::InitialiserJournal() {
  // The nodes are cleared with the document they point into, so none is left over if a later step
  // throws.
  FDocument.reset();
  FEvenements = {};
  FNbEvenements = {};
  FRepertoire = IncludeTrailingPathDelimiter(
      FRepertoireDemande.empty() ? IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + u"JournauxAdmin"
                                 : FRepertoireDemande);
  FFichier = FRepertoire + u"JournalAdmin.xml";
  if (FichierExiste(FFichier)) {
    try {
      TDocumentXml Document = TDocumentXml::ChargerFichier(FFichier);
      const TNoeudXml Racine = Document.Racine();
      if (Racine.Nom() == CRoot) {
        const TNoeudXml Evenements = Racine.SelectionnerElement(Format(u"/%s/%s", {String(CRoot), String(CEvents)}));
        const TNoeudXml Nombre = Racine.SelectionnerElement(Format(u"/%s/%s", {String(CRoot), String(CNbEvents)}));
        // The list of previous journals is not required here: ArchiverJournal adds it when it is
        // absent.
        if (!Evenements.EstNul() && !Nombre.EstNul()) {
          FDocument = std::move(Document);
          FEvenements = Evenements;
          FNbEvenements = Nombre;
          return;
        }
      }
    } catch (const EExceptionXML&) {
      // An unreadable journal is replaced by a new one.
      JournaliserExceptionIgnoree(u"TAdminServeurJournalEvenement.InitialiserJournal");
    }
  }
  // Reached when the file is absent, unreadable or without the expected elements. The new journal
  // is saved at once under the same name, replacing such a file.
  FDocument.emplace(CRoot);
  TNoeudXml Racine = FDocument->Racine();
  FNbEvenements = Racine.AjouterElement(CNbEvents);
  FNbEvenements.AjouterTexte(u"0");
  Racine.AjouterElement(CJournauxPrecedents);
  FEvenements = Racine.AjouterElement(CEvents);
  EnregistrerJournal();
}

void TAdminServeurJournalEvenement::EnregistrerJournal() {
  if (!FDocument || FFichier.empty()) return;
  std::filesystem::create_directories(std::filesystem::path(StringVersUtf8(FRepertoire)));
  FDocument->EnregistrerFichier(FFichier, false);
}

// The event is appended before archiving, so it is part of what ArchiverJournal counts and may
// move, and the save comes last so that the file gets both changes at once. A failure is
// journalled and the caller goes on.
void TAdminServeurJournalEvenement::AjouterEvenement(const String& ACategorie, Integer AStatut, const String& AMessage) {
  try {
    if (!FDocument) InitialiserJournal();
    TNoeudXml Evenement = FEvenements.AjouterElement(CEvent);
    AjouterEnfantTexte(Evenement, CCategorie, ACategorie);
    AjouterEnfantTexte(Evenement, u"STATUT", IntToStr(AStatut));
    AjouterEnfantTexte(Evenement, u"MESSAGE", AMessage);
    AjouterEnfantTexte(Evenement, u"DATE", DateEvenement(Now()));
    ArchiverJournal();
    EnregistrerJournal();
  } catch (...) {
    JournaliserExceptionIgnoree(u"TAdminServeurJournalEvenement.AjouterEvenement");
  }
}

// Adds one to the counter, and archives when it reaches CNombreMaxEvenements. The count comes from
// the NBEVENTS text, not from the number of EVENT elements.
void TAdminServeurJournalEvenement::ArchiverJournal() {
  Int64 Nombre = 0;
  // A counter that is not a number counts from 0 again.
  if (!EssayerEntierDecimal(FNbEvenements.Texte(), Nombre, 0, CNombreMaxEvenements)) Nombre = 0;
  ++Nombre;
  if (Nombre < CNombreMaxEvenements) {
    DefinirTexte(FNbEvenements, IntToStr(Nombre));
    return;
  }
  String NomArchive;
  // The first unused number is taken: with JournalAdmin_1.xml and JournalAdmin_2.xml present, the
  // archive is JournalAdmin_3.xml.
  for (Integer N = 1; N <= CNumeroMaxArchive && NomArchive.empty(); ++N) {
    const String Nom = Format(u"JournalAdmin_%d.xml", {N});
    if (!FichierExiste(FRepertoire + Nom)) NomArchive = Nom;
  }
  // With each number in use, nothing is moved and the stored counter keeps its value, so the next
  // event tries again.
  if (NomArchive.empty()) return;

  const std::vector<TNoeudXml> Evenements = Elements(FEvenements);
  TDocumentXml Archive(CRoot);
  TNoeudXml RacineArchive = Archive.Racine();
  TNoeudXml EvenementsArchive = RacineArchive.AjouterElement(CEvents);
  // Events are appended in order, so the first ones are the oldest.
  for (size_t I = 0; I < Evenements.size() && I < static_cast<size_t>(CNombreEvenementsArchives); ++I)
    Evenements[I].CopierDans(EvenementsArchive);
  std::filesystem::create_directories(std::filesystem::path(StringVersUtf8(FRepertoire)));
  // The archive is saved before the events leave the live journal: if the save throws, they are
  // all still there.
  Archive.EnregistrerFichier(FRepertoire + NomArchive, false);

  if (Evenements.size() > static_cast<size_t>(CNombreEvenementsArchives - 1))
    for (size_t I = 0; I < static_cast<size_t>(CNombreEvenementsArchives) && I < Evenements.size(); ++I) {
      TNoeudXml E = Evenements[I];
      E.Supprimer();
    }
  DefinirTexte(FNbEvenements, IntToStr(Nombre / 2 - 1));
  TNoeudXml Precedents = FDocument->Racine().SelectionnerElement(Format(u"/%s/%s", {String(CRoot), String(CJournauxPrecedents)}));
  if (Precedents.EstNul()) Precedents = FDocument->Racine().AjouterElement(CJournauxPrecedents);
  // The newest archive goes first, so number 1 is the latest one and higher numbers are older.
  Precedents.InsererElementEnPremier(CJournal).AjouterTexte(NomArchive);
}

// Journal 0 is the live one and needs no file. Number N is the Nth entry of the list, at index N -
// 1, and its file must still be in the folder.
bool TAdminServeurJournalEvenement::JournalExiste(const TNoeudXml& APrecedents, Cardinal ANumero) const {
  if (ANumero == 0) return true;
  const std::vector<TNoeudXml> Journaux = Elements(APrecedents);
  if (Journaux.size() < ANumero) return false;
  const String Nom = Journaux[ANumero - 1].Texte();
  // Only a file name of this folder: an entry naming a path elsewhere is no journal.
  if (Nom.empty() || ExtractFileName(Nom) != Nom || Nom == u"." || Nom == u"..") return false;
  return FichierExiste(FRepertoire + Nom);
}

// The result is empty for an unknown journal number, an unreadable archive, no category or an
// error. A valid query that matches no event gives a document with an empty EVENTS element.
String TAdminServeurJournalEvenement::GetJournal(const std::vector<String>& ACategories, Cardinal ANumeroJournal) {
  try {
    if (!FDocument) InitialiserJournal();
    const TNoeudXml Precedents =
        FDocument->Racine().SelectionnerElement(Format(u"/%s/%s", {String(CRoot), String(CJournauxPrecedents)}));
    if (Precedents.EstNul()) return {};
    // The archive must outlive Source and Selection, whose nodes point into it, so it is declared
    // at this level.
    std::optional<TDocumentXml> Archive;
    bool Precedent = false;
    bool Suivant = false;
    if (ANumeroJournal == 0) {
      Suivant = JournalExiste(Precedents, 1);
    } else {
      if (!JournalExiste(Precedents, ANumeroJournal)) return {};
      try {
        Archive.emplace(TDocumentXml::ChargerFichier(FRepertoire + Elements(Precedents)[ANumeroJournal - 1].Texte()));
      } catch (const EExceptionXML&) {
        return {};
      }
      // The previous journal is the lower number, hence the more recent: from archive 1 it is the
      // live journal, and the next is archive 2 if it exists.
      Precedent = JournalExiste(Precedents, ANumeroJournal - 1);
      Suivant = JournalExiste(Precedents, ANumeroJournal + 1);
    }
    const TNoeudXml Source = Archive ? Archive->Racine() : FDocument->Racine();

    String Conditions;
    for (const String& Categorie : ACategories) {
      String Nettoyee;
      // The value is placed between double quotes in the expression, so a quote inside it would
      // end the literal early. HIST and BASE give .="HIST" or .="BASE".
      for (char16_t C : Categorie)
        if (C != u'/' && C != u'.' && C != u'"') Nettoyee += C;
      if (!Conditions.empty()) Conditions += u" or ";
      Conditions += u".=\"" + Nettoyee + u"\"";
    }
    // No category: the expression is not valid and selects nothing.
    if (Conditions.empty()) return {};
    // The condition tests the CATEGORIE element, and the final step goes back up to its EVENT, so
    // whole events are selected.
    const std::vector<TNoeudXml> Selection = Source.SelectionnerElements(
        Format(u"/%s/%s/%s/%s[%s]/..", {String(CRoot), String(CEvents), String(CEvent), String(CCategorie), Conditions}));

    TDocumentXml Reponse(CRoot);
    TNoeudXml Racine = Reponse.Racine();
    AjouterEnfantTexte(Racine, u"JOURNALPRECEDENT", Precedent ? u"true" : u"false");
    AjouterEnfantTexte(Racine, u"JOURNALSUIVANT", Suivant ? u"true" : u"false");
    TNoeudXml Evenements = Racine.AjouterElement(CEvents);
    for (const TNoeudXml& E : Selection) E.CopierDans(Evenements);
    return Utf8VersString(Racine.VersOctets());
  } catch (...) {
    JournaliserExceptionIgnoree(u"TAdminServeurJournalEvenement.GetJournal");
    return {};
  }
}

}  // namespace qv
