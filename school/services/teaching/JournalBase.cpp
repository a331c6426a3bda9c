/*
 * Records operations in the current base's journal and turns journal entries into display text.
 * The recording routines either ask the service for a plain success or fill an entry from the
 * table's defaults and pass it on as a model; both ways go through AppelGarde, so a caller gets
 * false and not an exception. The text routines are separate: they take the fields of an entry and
 * touch no journal record. InstallerEnregistrementConversionsBase connects the two worlds by
 * making base conversions record themselves.
 */
#include "school/services/teaching/JournalBase.h"

#include <iterator>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/parameters/I_InformationApplicationVT.h"
#include "school/services/teaching/ServiceInformationBase.interface.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/teaching/TableDor_InformationBase.h"

namespace qv {

namespace {

// The label of each operation, in the order of TypeInfoBaseOperation.
constexpr const char16_t* CLibellesOperations[] = {
    u"?",
    u"Création de la base vide",
    u"Création de la base à partir d'une ancienne base",
    u"Conversion de la base",
    u"Récupération des absences et retards à partir d'une autre base",
    u"Récupération des absences et retards à partir de fichiers DBF",
    u"Récupération de données à partir d'une base de l'année ",
    u"Récupération des moyennes",
    u"Récupération de fichiers d'appréciations",
    u"Récupération des maquettes de bulletin",
    u"Import des élèves",
    u"Import des liens groupes/élèves",
    u"Récupération des orientations à partir d'une autre base",
    u"Récupération des motifs absence/retard depuis une autre base",
    u"Récupération des appréciations depuis une autre base",
    u"Récupération des inspecteurs depuis une autre base",
    u"Récupération des disciplines depuis une autre base",
    u"Récupération des identifiants et mots de passe des professeurs depuis une autre base",
    u"Récupération des identifiants et mots de passe des responsables depuis une autre base",
    u"Récupération des identifiants et mots de passe des élèves depuis une autre base",
    u"Récupération des identifiants et mots de passe des personnels depuis une autre base",
    u"Récupération des identifiants et mots de passe des inspecteurs pédagogiques depuis une autre base",
    u"Création de la base à partir de GEP",
    u"Récupération des nouveaux élèves depuis GEP",
    u"Mise à jour des données administratives des élèves depuis GEP",
    u"Récupération des orientations depuis GEP",
    u"Récupération des absences et retards depuis GEP",
    u"Mise à jour des données administratives des professeurs depuis GEP",
    u"Récupération des nouveaux professeurs depuis GEP",
    u"Création de la base à partir d'KRT",
    u"Récupération de l'emploi du temps depuis KRT",
    u"Mise à jour des données des élèves depuis KRT",
    u"Récupération des nouveaux élèves depuis KRT",
    u"Mise à jour des professeurs depuis KRT",
    u"Récupération des absences des professeurs depuis KRT",
    u"Récupération des nouveaux professeurs depuis KRT",
    u"Récupération automatique des données depuis KRT",
    u"Récupération des absences depuis COBA",
    u"Création de la base à partir d'ZELMORANTIQUE",
    u"Récupération de l'emploi du temps depuis ZELMORANTIQUE",
    u"Mise à jour des données des élèves depuis ZELMORANTIQUE",
    u"Récupération des nouveaux élèves depuis ZELMORANTIQUE",
    u"Récupération automatique des données depuis ZELMORANTIQUE",
    u"Récupération des données élèves depuis SCONET",
    u"Récupération uniquement des nouveaux élèves depuis SCONET",
    u"Mise à jour uniquement des élèves depuis SCONET",
    u"Construction depuis STSWEB",
    u"Mise à jour depuis STSWEB",
    u"Import 2ème établissement depuis STSWEB",
    u"Mise à jour des correspondances depuis STSWEB",
    u"Mise à jour et récupération des nouveaux professeurs depuis STSWEB",
    u"Récupération des nouveaux professeurs depuis STSWEB",
    u"Fusion des établissements STSWEB",
    u"Récupération des codifications depuis SCONET",
    u"Mise à jour des élèves et récupération des nouveaux élèves depuis SCONET",
    u"Récupération des données élèves et de leur appartenance aux groupes depuis SCONET",
    u"Récupération des nouveaux élèves et de leur appartenance aux groupes depuis SCONET",
    u"Mise à jour des élèves et de leur appartenance aux groupes depuis SCONET",
    u"Mise à jour, récupération des élèves et de leur appartenance aux groupes depuis SCONET",
    u"Fusion de base",
    u"Conversion des paramètres de la grille horaire",
    u"Construction depuis PROECO",
    u"Mise à jour depuis PROECO",
    u"Import 2ème établissement depuis PROECO",
    u"Mise à jour des correspondances depuis PROECO",
    u"Mise à jour et récupération des nouveaux professeurs depuis PROECO",
    u"Récupération des nouveaux professeurs depuis PROECO",
    u"Fusion des établissements PROECO",
};
// Labels are found by position, so this catches a label added or dropped, but not two swapped
// ones. A new operation needs its label at the matching place and this count raised; the highest
// valid index is 67.
static_assert(std::size(CLibellesOperations) == 68);

// The label is joined straight after the colon, and the leading blank belongs to the text: a
// failed student import reads " Echec de l'opération :Import des élèves".
QV_RESOURCESTRING(SPrefixeEchec, u" Echec de l'opération :")
QV_RESOURCESTRING(SEffectueAvec, u"Effectué avec %s")

String DeuxChiffres(Word AValeur) {
  // Keeps the last two digits and pads with a zero: 7 gives "07", 45 gives "45" and 123 would give
  // "23".
  String R;
  R += static_cast<char16_t>(u'0' + AValeur / 10 % 10);
  R += static_cast<char16_t>(u'0' + AValeur % 10);
  return R;
}

// The journal's new entry for AOperation built from AModele's result, complement and version.
bool CreerSelonModele(const TypeInformationBase& AModele) {
  return AppelGarde(&GetServiceInformationBase, [&](IServiceInformationBase& S) {
    // The service works on a local copy, so the caller's entry stays as it was. The number of the
    // new entry is dropped; callers learn only whether the recording succeeded.
    TypeInformationBase Modele = AModele;
    Cardinal Cree = 0;
    S.CreerSurModele(Modele, false, Cree);
  });
}

// A new entry as the journal's table initialises one (zeroed without a base).
TypeInformationBase ModeleNeuf() {
  TypeInformationBase Modele{};
  // This runs before the guarded call and outside it, so it has to test the base and the table
  // itself. When either is missing the entry stays zeroed, and the guarded call that follows is
  // what reports the failure.
  if (TBaseXiDor* Base = BaseXiDorAppelsGardes())
    if (TXiInformationBase* Table = Base->Table<TXiInformationBase>()) Table->InitialiserContenu(Modele);
  return Modele;
}

}  // namespace

bool EnregistrerOperationInformationBase(TypeInfoBaseOperation AOperation) {
  return AppelGarde(&GetServiceInformationBase, [&](IServiceInformationBase& S) {
    Cardinal Cree = 0;
    S.Creer(AOperation, Cree);
  });
}

bool EnregistrerResultatOperationInformationBase(TypeInfoBaseOperation AOperation, bool AEchec) {
  // A success needs no model: the service's own Creer writes it. Only a failure has to be built
  // here, because Creer takes no result.
  if (!AEchec) return EnregistrerOperationInformationBase(AOperation);
  TypeInformationBase Modele = ModeleNeuf();
  Modele.Operation = AOperation;
  Modele.ResultatOperation = IBR_Echec;
  return CreerSelonModele(Modele);
}

bool EnregistrerConversionInformationBase(TypeInfoBaseOperation AOperation, const TypeVersion& AVersion) {
  TypeInformationBase Modele = ModeleNeuf();
  Modele.Operation = AOperation;
  Modele.ResultatOperation = IBR_Ok;
  // The complement is emptied explicitly, so the entry does not depend on what the table's
  // defaults put there.
  Modele.ComplementInfo.clear();
  Modele.BaseInfo = InfoBaseVersionDeVersion(AVersion);
  return CreerSelonModele(Modele);
}

bool SupprimerInformationBase(Cardinal ANumeroInformationBase) {
  return AppelGarde(&GetServiceInformationBase,
                    [&](IServiceInformationBase& S) { S.Supprimer(ANumeroInformationBase); });
}

String LibelleOperation(TypeInfoBaseOperation AOperation) {
  // The cast to an unsigned index makes one comparison enough: a negative value would become a
  // huge one and also end in the blank. 67 gives the last label, 68 the blank.
  const auto Rang = static_cast<std::size_t>(AOperation);
  return Rang < std::size(CLibellesOperations) ? String(CLibellesOperations[Rang]) : String(u" ");
}

String LibelleOperationInformationBase(TypeInfoBaseOperation AOperation, TypeInfoBaseResultatOperation AResultat,
                                       const String& AComplement, const TypeInfoBaseVersion& AVersionBase) {
  String Texte = LibelleOperation(AOperation);
  // A version is shown only for the two operations that start from an earlier base; for the others
  // the stored version is ignored.
  if ((AOperation == IBO_CreationDepuisAncienneBase || AOperation == IBO_Conversion) && AVersionBase.NoVersion != 0) {
    // The version is cut to four numbers before either formatting, so both branches show the same
    // ones. The application's own formatting is preferred, and the joining with dots serves when
    // no application information is available.
    const TypeVersion Version = TronquerVersion(VersionDeInfoBaseVersion(AVersionBase), 4);
    String TexteVersion;
    if (const TRef<IInformationApplication> Info = GetInformationApplicationGenerale())
      Info->VersionEnTexte(Version, 4, TexteVersion, String());
    else
      TexteVersion = VersionEnChaine(Version, u".");
    Texte += u" " + TexteVersion;
  }
  // The prefix goes on after the version and before the complement, so the final order is prefix,
  // label, version, complement. The qv:: is needed because the local variable Texte hides the
  // function of that name.
  if (AResultat == IBR_Echec) Texte = qv::Texte(SPrefixeEchec) + Texte;
  if (!AComplement.empty()) Texte += u" " + AComplement;
  return Texte;
}

String TexteDateInformationBase(TDateTime ADate) {
  // Written as a negation, so that a value which is not a number leaves here too, along with 0 and
  // negative dates.
  if (!(ADate > 0)) return {};
  Word A, M, J, H, Mi, S, Ms;
  try {
    // A date that cannot be decoded gives an empty text, so one bad entry does not stop a display
    // of the journal.
    DecodeDateTime(ADate, A, M, J, H, Mi, S, Ms);
  } catch (const Exception&) {
    return {};
  }
  String Annee;
  // Writes four digits, with zeros in front: for 2024 the divisors 1000, 100, 10 and 1 give 2, 0,
  // 2 and 4; a year 987 would give "0987".
  for (Word Diviseur : {1000, 100, 10, 1}) Annee += static_cast<char16_t>(u'0' + A / Diviseur % 10);
  return DeuxChiffres(J) + u"/" + DeuxChiffres(M) + u"/" + Annee + u" " + DeuxChiffres(H) + u":" + DeuxChiffres(Mi);
}

String TexteApplicationInformationBase(const TypeInfoBaseApplication& AApplication) {
  if (AApplication.TitreApplication.empty()) return {};
  return Texte(SEffectueAvec, {AApplication.TitreApplication});
}

void InstallerEnregistrementConversionsBase() {
  // The hook hands on the result of the recording, so the converting code can tell that the
  // journal entry was not written.
  DefinirEnregistrementConversionBase(
      [](const TypeVersion& AVersion) { return EnregistrerConversionInformationBase(IBO_Conversion, AVersion); });
}

}  // namespace qv
