/*
 * Counts the records of a base's main tables and carries those counts, with two dates and the
 * base's name, to and from an XML text. Construire fills the fields from the base and ends in
 * VersXml; LireDepuisXml goes the other way and maps the element names of older cards onto the
 * current ones. Both directions rest on cElements: the position of a name there is the position of
 * its count in FNombres. DateEnTexte and TexteEnDate are the matching pair for the dates.
 */
#include "school/stored/people/CarteIdentiteDor.h"

#include <cstdio>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/config/Xml.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/parameters/UtilitaireFormatage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"

namespace qv {

namespace {

// The number of articles of the table of that class, less ADefaut built-in records, never
// below 0.
Integer Compter(const TXi_* ATable, Integer ADefaut) {
  // The subtraction is done on a signed Integer, so an empty table with one built-in record to
  // leave out gives 0 - 1 = -1, which becomes 0, rather than a huge unsigned number.
  const Integer Nombre = static_cast<Integer>(TXi_::NombreArticles(ATable)) - ADefaut;
  return Nombre < 0 ? 0 : Nombre;
}
template <class T>
Integer Compter(TBaseXiDor& ABase, Integer ADefaut = 0) {
  return Compter(ABase.Table<T>(), ADefaut);
}
// A table of a folder this one does not reach, by its class's name.
Integer Compter(TBaseXiDor& ABase, std::string_view ANom, Integer ADefaut) {
  return Compter(ABase.TableNommee(ANom), ADefaut);
}

}  // namespace

String TCarteIdentiteDor::Construire(TBaseXiDor& ABase, const String& ANomBaseOriginal, bool ASansDate) {
  // The values are matched to cElements by position only: the first is written as NBMATIERES, the
  // seventh as NBSITES, the last as NBCAHIERTEXTE. A count added or moved here needs the same
  // change in cElements, or the numbers go out under the wrong names. The 1 passed for some tables
  // is the built-in record left out of their count.
  FNombres = {Compter<TXiMatiere>(ABase, 1),         Compter<TXiProfesseur>(ABase, 1),
              Compter<TXiClasse>(ABase, 1),          Compter<TXiPartieDeClasse>(ABase, 1),
              Compter<TXiGroupe>(ABase, 1),          Compter(ABase, "TXiSalle", 1),
              Compter<TXiSite>(ABase),               Compter<TXiEleve>(ABase),
              Compter<TXiResponsable>(ABase),        Compter<TXiPersonnel>(ABase),
              Compter<TXiCours>(ABase),              Compter<TXiConseilDeClasse>(ABase),
              Compter<TXiRencontre>(ABase),          Compter<TXiAbsenceRessource>(ABase),
              Compter<TXiMEF>(ABase),                Compter(ABase, "TXiServicePrevisionnel", 0),
              Compter<TXiDevoir>(ABase),             Compter<TXiAbsenceEleve>(ABase),
              Compter<TXiNoteDEleve>(ABase),         Compter<TXiAppreciation>(ABase),
              Compter<TXiDocumentJoint>(ABase),      Compter<TXiEleveHistorique>(ABase),
              Compter<TXiSanction>(ABase),           Compter<TXiRetard>(ABase),
              Compter<TXiSuiviAbsenceRetard>(ABase), Compter<TXiPunition>(ABase),
              Compter<TXiCahierDeTexte>(ABase)};
  // Cleared first, so that a card object used again for a base without the information table
  // doesn't keep the previous base's date.
  FDateConstruction = 0;
  if (TXiInformationBase* Informations = ABase.Table<TXiInformationBase>())
    FDateConstruction = Informations->DatePremiereOperation();
  // With ASansDate the date no longer depends on the clock, so two cards of an unchanged base
  // under the same name come out identical.
  FDateEcriture = ASansDate ? 0 : Now();
  FNomBaseOriginal = ANomBaseOriginal;
  return VersXml();
}

String TCarteIdentiteDor::VersXml() const {
  TDocumentXml Document(u"CARTEIDENTITE");
  TNoeudXml Racine = Document.Racine();
  Racine.AjouterElement(u"VERSION").AjouterTexte(u"DORVAN20");
  // The elements follow the order of cElements, and a count of 0 is written too, so the card has
  // all 27 elements even for an empty base.
  for (size_t I = 0; I < cElements.size(); ++I) Racine.AjouterElement(cElements[I]).AjouterTexte(IntToStr(FNombres[I]));
  Racine.AjouterElement(u"DATECONSTRUCTION").AjouterTexte(DateEnTexte(FDateConstruction));
  Racine.AjouterElement(u"DATEECRITURE").AjouterTexte(DateEnTexte(FDateEcriture));
  Racine.AjouterElement(u"NOMBASEORIGINAL").AjouterTexte(FNomBaseOriginal);
  return Utf8VersString(Document.VersOctets());
}

String TCarteIdentiteDor::DateEnTexte(TDateTime ADate) {
  Word A, M, J, H, N, S, Ms;
  DecodeDate(ADate, A, M, J);
  DecodeTime(ADate, H, N, S, Ms);
  char Tampon[64];  // room for any Word in each field
  // The zero-padded fields are the form TexteEnDate reads back. Milliseconds are decoded but not
  // written, so a date read back is cut to the whole second.
  std::snprintf(Tampon, sizeof(Tampon), "%04u-%02u-%02u %02u:%02u:%02u", A, M, J, H, N, S);
  return Utf8VersString(Tampon);
}

TDateTime TCarteIdentiteDor::TexteEnDate(const String& ATexte) {
  unsigned A = 0, M = 0, J = 0, H = 0, N = 0, S = 0;
  char Separateur1 = 0, Separateur2 = 0;
  const std::string Texte = StringVersUtf8(ATexte);
  // Eight conversions must succeed: six numbers and the two date separators. The separators are
  // read as single characters, so both "2026-09-01 08:00:00" and "2026/09/01 08:00:00" give 8,
  // while a date without a time stops at 5 and returns 0.
  if (std::sscanf(Texte.c_str(), "%4u%c%2u%c%2u %2u:%2u:%2u", &A, &Separateur1, &M, &Separateur2, &J, &H, &N, &S) != 8)
    return 0;
  TDateTime Date = 0, Heure = 0;
  // The scan only checks the shape of the text. Values such as month 13 or hour 25 pass it and are
  // refused here, giving 0.
  if (!TryEncodeDate(static_cast<Word>(A), static_cast<Word>(M), static_cast<Word>(J), Date) ||
      !TryEncodeTime(static_cast<Word>(H), static_cast<Word>(N), static_cast<Word>(S), 0, Heure))
    return 0;
  // A TDateTime holds days in its whole part and the time as a fraction of a day, so 08:00:00 adds
  // one third to the date.
  return Date + Heure;
}

void TCarteIdentiteDor::LireDepuisXml(const String& AXml) {
  // The fields are filled as the reading goes and aren't cleared first. A text that isn't XML, or
  // whose root has another name, therefore leaves the card exactly as it was.
  try {
    const TDocumentXml Document = TDocumentXml::Analyser(StringVersUtf8(AXml));
    const TNoeudXml Racine = Document.Racine();
    auto Texte = [&](const char16_t* ANom) {
      const TNoeudXml Noeud = Racine.SelectionnerElement(ANom);
      return Noeud.EstNul() ? String() : Noeud.Texte();
    };
    auto Nombre = [&](const char16_t* ANom) {
      // The text is trimmed before it is read, so " 12 " gives 12. An absent element arrives as an
      // empty text and gives 0, as does a number outside 32 bits such as 3000000000.
      Int64 Valeur = 0;
      return EssayerEntierDecimal(Trim(Texte(ANom)), Valeur, INT32_MIN, INT32_MAX) ? static_cast<Integer>(Valeur) : 0;
    };
    // Gives the position in FNombres of a current element name. An unknown name gives 27, one past
    // the end of FNombres, so the second name of each pair below must be spelled exactly as in
    // cElements.
    auto Indice = [](const char16_t* ANom) {
      for (size_t I = 0; I < cElements.size(); ++I)
        if (String(cElements[I]) == ANom) return I;
      return cElements.size();
    };
    String Version;
    // The root only gives a default version. A VERSION element overrides it, so a CARTEIDENTITEKRT
    // card naming another version is read by that version's rules, and a CARTEIDENTITE card
    // without the element is taken as VT12.
    if (Racine.Nom() == u"CARTEIDENTITEKRT") Version = u"KRT16";
    else if (Racine.Nom() != u"CARTEIDENTITE") throw Exception(u"Noeud racine invalide");
    if (!Texte(u"VERSION").empty()) Version = Texte(u"VERSION");
    else if (Version.empty()) Version = u"VT12";
    // The elements each version has, and the count they give.
    std::vector<std::pair<const char16_t*, const char16_t*>> Lus;
    if (TextesEgaux(Version, u"KRT16", STX_SansCasse)) {
      // Each pair is the name in the card, then the current name whose count it fills. They can
      // differ: NBABSENCES means NBABSENCESRESSOURCES here but NBABSENCESELEVES in a VT12 card.
      // This version doesn't set FDateConstruction.
      Lus = {{u"NBMATIERES", u"NBMATIERES"}, {u"NBPROFS", u"NBPROFS"}, {u"NBCLASSES", u"NBCLASSES"},
             {u"NBPARTIES", u"NBPARTIES"}, {u"NBGROUPES", u"NBGROUPES"}, {u"NBSALLES", u"NBSALLES"},
             {u"NBSITES", u"NBSITES"}, {u"NBELEVES", u"NBELEVES"}, {u"NBRESPONSABLES", u"NBRESPONSABLES"},
             {u"NBPERSONNELS", u"NBPERSONNELS"}, {u"NBCOURS", u"NBCOURS"}, {u"NBCONSEILS", u"NBCONSEILS"},
             {u"NBRENCONTRES", u"NBRENCONTRES"}, {u"NBABSENCES", u"NBABSENCESRESSOURCES"}, {u"NBMEFS", u"NBMEFS"},
             {u"NBSERVICEPREISIONNELS", u"NBSERVICEPREVISIONNELS"}};
      FDateEcriture = TexteEnDate(Texte(u"DATEECRITURE"));
      FNomBaseOriginal = Texte(u"NOMBASEORIGINAL");
    } else if (Version == u"VT12") {
      // Only the construction date is read for this version; the writing date and the base's name
      // keep the values they had.
      Lus = {{u"NBDEVOIRS", u"NBDEVOIRS"},         {u"NBABSENCES", u"NBABSENCESELEVES"},
             {u"NBNOTES", u"NBNOTES"},             {u"NBAPPREC", u"NBAPPREC"},
             {u"NBPROF", u"NBPROFS"},              {u"NBCLASSE", u"NBCLASSES"},
             {u"NBELEVE", u"NBELEVES"},            {u"NBDOCJOINT", u"NBDOCJOINT"},
             {u"NBMATIERE", u"NBMATIERES"},        {u"NBGROUPE", u"NBGROUPES"},
             {u"NBANCIENELEVE", u"NBANCIENELEVE"}, {u"NBSANCTION", u"NBSANCTION"},
             {u"NBRETARD", u"NBRETARD"},           {u"NBSUIVI", u"NBSUIVI"},
             {u"NBPUNITION", u"NBPUNITION"},       {u"NBCAHIERTEXTE", u"NBCAHIERTEXTE"}};
      FDateConstruction = TexteEnDate(Texte(u"DATECONSTRUCTION"));
    } else {
      for (const char16_t* Element : cElements) Lus.emplace_back(Element, Element);
      FDateConstruction = TexteEnDate(Texte(u"DATECONSTRUCTION"));
      FDateEcriture = TexteEnDate(Texte(u"DATEECRITURE"));
      FNomBaseOriginal = Texte(u"NOMBASEORIGINAL");
    }
    // An element of the list that the card lacks sets its count to 0, but counts outside the list
    // aren't touched. A card object already filled thus keeps, for example, its NBSALLES after
    // reading a VT12 card.
    for (const auto& [Element, Compte] : Lus) FNombres[Indice(Compte)] = Nombre(Element);
  } catch (const Exception&) {
    // A card that cannot be read keeps what it read so far.
  }
}

}  // namespace qv
