/*
 * Turns the command line into automatic-import options and applies them to the settings held in a
 * base file. LireOptionsImportAutomatique only checks and fills the options;
 * ReglerImportAutomatiqueHorsLigne then replays them on a TReglagesImportAutoKrT inside the
 * callback of ModifierBaseHorsLigne. Refusals there leave by exception, so the callback answers
 * true only once Valider has accepted the settings. The printed summary comes from the settings
 * read back after that, not from the options.
 */
#include "program/CommandeImportAutomatique.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/config/Registre.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "imports/timetable/ImportAutoKrT.h"
#include "program/BaseHorsLigne.h"

namespace qv {

QV_RESOURCESTRING(SImportAutoDossierAbsent, u"Le dossier %s n'existe pas.")
QV_RESOURCESTRING(SImportAutoAutreActif,
                  u"L'import automatique depuis %s est actif : --remplacer le remplace par celui depuis %s.")
QV_RESOURCESTRING(SImportAutoDesactive, u"Import automatique depuis %s : désactivé")
QV_RESOURCESTRING(SImportAutoQuotidien, u"Import automatique depuis %s : chaque jour à %s")
QV_RESOURCESTRING(SImportAutoIntervalle, u"Import automatique depuis %s : toutes les %d heures")
QV_RESOURCESTRING(SImportAutoPermanent, u"Import automatique depuis %s : toutes les 5 minutes")
QV_RESOURCESTRING(SImportAutoDossier, u"Dossier lu : %s")
QV_RESOURCESTRING(SImportAutoProchain, u"Prochain import : %s")
QV_RESOURCESTRING(SImportAutoProchainVerification, u"Prochain import : à la prochaine vérification")
QV_RESOURCESTRING(SImportAutoBaseReglee, u"Base %s réglée ; l'ancienne conservée sous %s")

namespace {

// Any value other than TI_ZQ gives the KRT name.
String NomProduit(TypeImportAutomatique AProduit) { return AProduit == TI_ZQ ? u"ZELMORANTIQUE" : u"KRT"; }

// "jj/mm/aaaa hh:nn".
String TexteDateHeure(TDateTime AValeur) {
  // Seconds are decoded but not shown, so 08:05:59 reads 08:05.
  Word A = 0, Mo = 0, J = 0, H = 0, Mi = 0, S = 0, Ms = 0;
  DecodeDateTime(AValeur, A, Mo, J, H, Mi, S, Ms);
  return Format(u"%.2d/%.2d/%.4d %.2d:%.2d", {Integer(J), Integer(Mo), Integer(A), Integer(H), Integer(Mi)});
}

// "HH:MM", 00:00 to 23:59.
bool LireHeure(const String& ATexte, TDateTime& AHeure) {
  // The length is exact: "08:05" passes and "8:05" is refused.
  if (ATexte.size() != 5 || ATexte[2] != u':') return false;
  for (size_t I : {0u, 1u, 3u, 4u})
    if (ATexte[I] < u'0' || ATexte[I] > u'9') return false;
  const Word H = static_cast<Word>((ATexte[0] - u'0') * 10 + (ATexte[1] - u'0'));
  const Word M = static_cast<Word>((ATexte[3] - u'0') * 10 + (ATexte[4] - u'0'));
  // The digits are known to be valid here, but not the range: "12:75" gets this far and is refused
  // by the encoding.
  return TryEncodeTime(H, M, 0, 0, AHeure);
}

}  // namespace

bool LireOptionsImportAutomatique(const std::vector<String>& AParametres, TOptionsImportAutomatique& AOptions) {
  if (AParametres.empty()) return false;
  if (AParametres[0] == u"krt")
    AOptions.Produit = TI_KRT;
  else if (AParametres[0] == u"zq")
    AOptions.Produit = TI_ZQ;
  else
    return false;
  // Counts the frequency options seen, because exactly one is required: none, or "--aucun
  // --permanent" which makes two, is refused at the end.
  Integer Frequences = 0;
  for (size_t I = 1; I < AParametres.size(); ++I) {
    const String& P = AParametres[I];
    // An option that needs a value but comes last matches no branch and falls to the final
    // refusal.
    const bool Valeur = I + 1 < AParametres.size();
    if (P == u"--aucun") {
      AOptions.Frequence = 0;
      ++Frequences;
    } else if (P == u"--permanent") {
      AOptions.Frequence = 3;
      ++Frequences;
    } else if (P == u"--quotidien" && Valeur) {
      // The index moves on with the read, so the value is not taken for an option on the next
      // turn.
      if (!LireHeure(AParametres[++I], AOptions.Heure)) return false;
      AOptions.Frequence = 1;
      ++Frequences;
    } else if (P == u"--toutes-les" && Valeur) {
      const String& N = AParametres[++I];
      // At most two digits, which also rules out overflow: "12" gives 1 * 10 + 2, "05" gives 5,
      // while "0" and "13" fail the range test below.
      if (N.empty() || N.size() > 2 || N.find_first_not_of(u"0123456789") != String::npos) return false;
      AOptions.Intervalle = N.size() == 1 ? N[0] - u'0' : (N[0] - u'0') * 10 + (N[1] - u'0');
      if (AOptions.Intervalle < 1 || AOptions.Intervalle > 12) return false;
      AOptions.Frequence = 2;
      ++Frequences;
    } else if (P == u"--dossier" && Valeur) {
      // Trimmed first, so a value made of blanks is refused as empty.
      AOptions.Dossier = String(Trim(AParametres[++I]));
      if (AOptions.Dossier->empty()) return false;
    } else if (P == u"--remplacer") {
      AOptions.Remplacer = true;
    } else {
      return false;
    }
  }
  return Frequences == 1;
}

int ReglerImportAutomatiqueHorsLigne(const String& AFichier, const TOptionsImportAutomatique& AOptions,
                                     const std::function<void(const String&)>& ADire) {
  // Stays empty without --dossier; the folder is then left out of the changes below rather than
  // set to an empty path.
  String Dossier;
  if (AOptions.Dossier) {
    Dossier = ExpandFileName(*AOptions.Dossier);
    while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
    if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SImportAutoDossierAbsent, {Dossier}));
  }
  TypeParametresLectureAutoKrT Reglees;
  String Conservee;
  const String Fichier = ExpandFileName(AFichier);
  ModifierBaseHorsLigne(
      Fichier, u"reglee",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        // Read before any change, since the conflict with the other product is judged on what is
        // stored. That test precedes the choice of frequency, so it applies to --aucun as well.
        const TypeParametresLectureAutoKrT Stocke = ParametresImportAutoKrTCourants();
        // The menus' question before replacing the other product's import, answered by the option.
        if (ImportAutoAutreProduitActif(Stocke, AOptions.Produit) && !AOptions.Remplacer)
          throw Exception(Texte(SImportAutoAutreActif, {NomProduit(Stocke.ImportAutomatiqueDe), NomProduit(AOptions.Produit)}));
        TReglagesImportAutoKrT Reglages(AOptions.Produit, Stocke,
                                        LireValeurSession(NomValeurSessionImportAutoKrT(AOptions.Produit)));
        if (AOptions.Frequence == 0) {
          Reglages.Activer(false);
        } else {
          // Activation comes before the frequency, and is skipped when the import is already
          // active.
          if (!Reglages.Active()) Reglages.Activer(true);
          if (AOptions.Frequence == 1) {
            // The frequency is chosen only when another one is marked; the hour is set in either
            // case, after it.
            if (Reglages.BoutonMarque() != 1) Reglages.ChoisirFrequence(1);
            Reglages.ChoisirHeure(AOptions.Heure);
          } else if (AOptions.Frequence == 2) {
            if (Reglages.BoutonMarque() != 2) Reglages.ChoisirFrequence(2);
            // The parser keeps the interval between 1 and 12, so the conversion to an unsigned
            // value loses nothing.
            if (Reglages.Copie().IntervalleDImport != static_cast<Cardinal>(AOptions.Intervalle))
              Reglages.ChoisirIntervalle(AOptions.Intervalle);
          } else if (Reglages.BoutonMarque() != 3) {
            Reglages.ChoisirFrequence(3);
          }
        }
        if (AOptions.Dossier) Reglages.ChoisirRepertoire(Dossier);
        // Throwing here keeps the callback from answering true with settings that were not
        // accepted.
        if (!Reglages.Valider()) throw Exception(Texte(SParametresImportAutoNonModifies));
        // Read again after validation, so the summary shows the settings in force, including the
        // folder when none was given.
        Reglees = ParametresImportAutoKrTCourants();
        return true;
      },
      Conservee);
  const String Produit = NomProduit(AOptions.Produit);
  switch (Reglees.FrequenceDActivation) {
    case FA_Jour:
      ADire(Texte(SImportAutoQuotidien, {Produit, TexteHeureImportAutoKrT(Reglees.HeureImport)}));
      break;
    case FA_NHeure:
      ADire(Texte(SImportAutoIntervalle, {Produit, static_cast<Integer>(Reglees.IntervalleDImport)}));
      break;
    case FA_Permanente:
      ADire(Texte(SImportAutoPermanent, {Produit}));
      break;
    default:
      ADire(Texte(SImportAutoDesactive, {Produit}));
      break;
  }
  ADire(Texte(SImportAutoDossier, {Reglees.RepertoireDeLecture}));
  // A date of 0 is reported as the next check rather than printed as a date. The permanent
  // frequency gives the same message without looking at the date, and a disabled import prints no
  // next run.
  if (Reglees.FrequenceDActivation == FA_Jour || Reglees.FrequenceDActivation == FA_NHeure)
    ADire(Reglees.DateTimeProchainImportAutoKrT == 0 ? Texte(SImportAutoProchainVerification)
                                                     : Texte(SImportAutoProchain, {TexteDateHeure(Reglees.DateTimeProchainImportAutoKrT)}));
  else if (Reglees.FrequenceDActivation == FA_Permanente)
    ADire(Texte(SImportAutoProchainVerification));
  ADire(Texte(SImportAutoBaseReglee, {Fichier, Conservee}));
  return 0;
}

}  // namespace qv
