// The automatic import's settings as the operator changes them, for one of the two products (the
// timetabling product KRT or the planning product ZELMORANTIQUE): a working copy of the current
// base's record, taken when the settings screen opens (or the command starts), changed by the
// rules of each control, and stored on validation through the settings service, every change a
// modification command of the base. The settings screen draws this copy; the command
// `quorvale-admin import-automatique` drives it the same way. Everything that reads the time
// calls Now() (core/base/DateHeure.h), so that tests give their clock.
#pragma once

#include <array>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

QV_RESOURCESTRING(SCaptionImportAutoKrT, u"Import automatique des données")
QV_RESOURCESTRING(SMessageImportAutoKrT,
                  u"La récupération automatique permet de disposer immédiatement des modifications de l'emploi du "
                  u"temps ou des absences des professeurs enregistrées dans KRT.")
QV_RESOURCESTRING(SMessageImportAutoZQ,
                  u"La récupération automatique permet de disposer immédiatement des modifications de l'emploi du "
                  u"temps enregistrées dans ZELMORANTIQUE.")
QV_RESOURCESTRING(STitreActivationImportAutoKrT, u"Activer l'import automatique à partir d'KRT")
QV_RESOURCESTRING(STitreActivationImportAutoZQ, u"Activer l'import automatique à partir d'ZELMORANTIQUE")
QV_RESOURCESTRING(SRecupererDonneesDans, u"Récupérer les données dans :")
QV_RESOURCESTRING(SAHeureFixe, u"A heure fixe")
QV_RESOURCESTRING(SToutesLes, u"Toutes les")
QV_RESOURCESTRING(SToutesLes5Minutes, u"Toutes les 5 minutes")
QV_RESOURCESTRING(SUneHeure, u"1 heure")
QV_RESOURCESTRING(SHeures, u"Heures")
QV_RESOURCESTRING(SParametresImportAutoNonModifies, u"Les paramètres de l'import automatique n'ont pas été modifiés.")

// The user's session value that remembers the folder of each product: "Base KrT", "Base ZQ".
String NomValeurSessionImportAutoKrT(TypeImportAutomatique AProduit);
// The screen's texts for the product: the explanation and the title of the activation box.
String MessageImportAutoKrT(TypeImportAutomatique AProduit);
String TitreActivationImportAutoKrT(TypeImportAutomatique AProduit);
// The twelve intervals' texts: "1 heure", then "2 Heures" to "12 Heures"; item i stands for i + 1
// hours.
std::array<String, 12> LibellesIntervallesImportAutoKrT();

// A time of day as the settings show it, "hh:nn" (midnight for a value that is no date).
String TexteHeureImportAutoKrT(TDateTime AHeure);

// The automatic import of the other product is active in these stored settings (the menus ask
// before replacing it).
bool ImportAutoAutreProduitActif(const TypeParametresLectureAutoKrT& AStocke, TypeImportAutomatique AProduit);

class TReglagesImportAutoKrT {
 public:
  // The opening: the stored record copied; the box checked when an import is active for this
  // product; the frequency button of the stored frequency marked (none when off); the folder,
  // when none is stored for this product, read from the session value ARepertoireSession.
  TReglagesImportAutoKrT(TypeImportAutomatique AProduit, const TypeParametresLectureAutoKrT& AStocke,
                         const String& ARepertoireSession);

  TypeImportAutomatique Produit() const { return FProduit; }
  const TypeParametresLectureAutoKrT& Copie() const { return FCopie; }
  // The activation box.
  bool Active() const { return FActive; }
  // The marked frequency button: 0 none, 1 at a fixed hour, 2 every N hours, 3 permanent (the
  // marks stay when the box is unchecked).
  Integer BoutonMarque() const { return FBouton; }

  // What the screen enables from the box and the frequency.
  bool RepertoireModifiable() const { return FActive; }
  bool HeureModifiable() const { return FActive && FCopie.FrequenceDActivation == FA_Jour; }
  bool IntervalleModifiable() const { return FActive && FCopie.FrequenceDActivation == FA_NHeure; }
  // The hour is written black (else in the inactive colour).
  bool HeureEnNoir() const { return FActive && FBouton == 1; }
  // The hour shown, "hh:nn" (the hour of a record without one is now's, see Actualiser).
  String TexteHeure() const;
  // The interval's item, IntervalleDImport - 1 (0 when no interval is set).
  Integer IndiceIntervalle() const;

  // The refresh: an hour of exactly 0 takes the current date and time.
  void Actualiser();
  // The box checked: "A heure fixe" chosen as its click does; unchecked: off, the marks kept.
  void Activer(bool AActive);
  // A frequency button: 1 daily one hour from now (the hour may carry a day), the next import
  // today at that hour; 2 every hour, the next in an hour; 3 permanent, no next date.
  void ChoisirFrequence(Integer ABouton);
  // An interval of AHeures (1 to 12; others refused) chosen in the list: the next import now.
  bool ChoisirIntervalle(Integer AHeures);
  // An hour of the day chosen (its day part dropped): when it differs, the next import at that
  // hour today when still to come, else tomorrow.
  void ChoisirHeure(TDateTime AHeure);
  // The folder chosen, trimmed.
  void ChoisirRepertoire(const String& ARepertoire);

  // "Valider": every field that differs from the current base's stored record is changed through
  // the settings service, in the order frequency, hour, interval, folder, next import, product,
  // inside one nested level of the base: all of them, or none when the service refuses one (false
  // then, to be reported with SParametresImportAutoNonModifies). The folder is remembered in the
  // session value only when the settings were stored. Nothing to change stores nothing and
  // answers true.
  bool Valider();

 private:
  TypeImportAutomatique FProduit;
  TypeParametresLectureAutoKrT FCopie;
  bool FActive = false;
  Integer FBouton = 0;
};

// The current base's stored settings; the defaults when it has none.
TypeParametresLectureAutoKrT ParametresImportAutoKrTCourants();

}  // namespace qv
