#include "imports/bases/administration/VltConstructionBaseKrT.h"

#include "imports/timetable/exchange/DBase2Veltrac.h"

namespace qv {

namespace {

bool GenreSansEtat(Byte AGenre) {
  return AGenre == cGenreImportAucun || AGenre == cGenreImportConstructionGEP || AGenre == cGenreImportRecuperationGEP ||
         AGenre == cGenreImportMAJAutoCoursKRT || AGenre == cGenreImportMAJAutoCoursZQ;
}

}  // namespace

TEtatFicheBasesKrT EtatInitialFicheBasesKrT(Byte AGenre) {
  TEtatFicheBasesKrT E;
  E.TexteComplet = Texte(SBandeauBaseTrouveeComplete);
  E.TextePartiel = AGenre == cGenreImportAbsencesDBase ? Texte(SBandeauFichiersManquants) : String();
  return E;
}

TEtatFicheBasesKrT EtatFicheBasesKrT(Byte AGenre, const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                     Cardinal AFichiersTrouves, const TypeSetDonneeImportKRT& ASelection,
                                     TEtatFicheBasesKrT AAvant) {
  if (GenreSansEtat(AGenre)) return AAvant;
  TEtatFicheBasesKrT E = AAvant;
  const bool Absences = AGenre == cGenreImportAbsencesDBase;
  if (ALignes.empty() || AFichiersTrouves == 0) {
    E.BandeauPartiel = true;
    if (!Absences)
      E.TextePartiel = Texte(ASelection.EstVide() ? SBandeauCochezDonnees : SBandeauDonneesManquantes);
    E.BandeauComplet = false;
    E.BoutonActif = false;
    return E;
  }
  E.BoutonActif = true;
  bool Incomplet = false, Coche = false;
  Integer CochesManquantes = 0;
  for (const TLigneFichierOuDonneeKrT& L : ALignes) {
    if (!L.Actif) {
      // Without the constants the other base's files cannot be read at all.
      if (Absences && L.EstFichier && L.Nom == u"VLT_CONSTANTE.DBF") {
        E.BandeauPartiel = true;
        E.TextePartiel = Texte(SBandeauFichierIndispensable);
        E.BandeauComplet = false;
        E.BoutonActif = false;
        return E;
      }
      Incomplet = true;
    }
    if (!L.EstFichier && L.Actif) {
      Coche = true;
      if (L.Manquant) ++CochesManquantes;
    }
  }
  if (!Coche) {
    E.BandeauPartiel = true;
    E.TextePartiel = Texte(SBandeauAucuneDonnee);
    E.BandeauComplet = false;
    E.BoutonActif = false;
  } else if (CochesManquantes > 0) {
    E.BandeauPartiel = true;
    if (!ASelection.EstVide() && !Absences) E.TextePartiel = Texte(SBandeauDonneesManquantes);
    E.BandeauComplet = false;
  } else if (!Incomplet) {
    E.BandeauPartiel = false;
    E.BandeauComplet = true;
    E.TexteComplet = Texte(SBandeauRecuperationToutes);
  } else {
    E.BandeauPartiel = false;
    E.BandeauComplet = true;
  }
  return E;
}

std::array<bool, 6> BoitesUtilisablesFicheBasesKrT(const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                                    Cardinal AFichiersTrouves) {
  std::array<bool, 6> Utilisables;
  Utilisables.fill(true);
  if (ALignes.empty() || AFichiersTrouves == 0) return Utilisables;
  // The boxes' kinds, in the boxes' order.
  static constexpr TypeDonneeImportKRT Genres[6] = {I_KRT_Cours,  I_KRT_Professeur,    I_KRT_MAJProfesseur,
                                                    I_KRT_Eleve, I_KRT_MAJEleve,      I_KRT_ConseilDeClasse};
  for (size_t B = 0; B < 6; ++B) {
    bool Lignes = false, Coche = false;
    for (const TLigneFichierOuDonneeKrT& L : ALignes)
      if (L.Genre == Genres[B]) {
        Lignes = true;
        Coche = Coche || (!L.EstFichier && L.Actif);
      }
    Utilisables[B] = !Lignes || Coche;
  }
  return Utilisables;
}

std::vector<TLigneFichierOuDonneeKrT> LignesFichiersOuDonneesKrT() {
  std::vector<TLigneFichierOuDonneeKrT> R;
  TXiFichierOuDonneeKrTDBase& T = TableFichiersKrTDBase();
  for (Cardinal N : T.ListeNumeros()) {
    TypeFichierOuDonneeKrTDBase I;
    if (!LireFichierOuDonnee(N, I)) continue;
    R.push_back({I.EstFichier, I.Actif, I.NomfichierOuDonnee, !I.EstFichier && EstManquant(N), I.TypeDImport});
  }
  return R;
}

TTextesMessageConstruireBaseKrT TextesMessageConstruireBaseKrT(Byte AGenre) {
  const String Continuer = u"\"Continuer\"";
  const String Evaluation =
      u"Si vous disposez d'une version de KRT antérieure à 2006, vous pouvez générer cet export avec la version "
      u"d'évaluation téléchargeable sur le site internet de QUORVALE.";
  const String Copie = u"Pour limiter les risques d'erreur nous vous conseillons d'ouvrir une copie de votre base avec la "
                       u"version d'évaluation.";
  const String CommandeZQ = u"Si vous avez déjà généré les fichiers *.DBF, cliquez sur " + Continuer +
                            u" sinon, annulez et utilisez la commande \"Fichier >  Exporter vers VELTRAC\" d'ZELMORANTIQUE.";
  TTextesMessageConstruireBaseKrT T;
  switch (AGenre) {
    case cGenreImportConstructionKRT:
      T.Caption = u"Construire une base à partir d'KRT";
      T.Messages = {u"La construction d'une base VELTRAC se fait avec l'export généré par le logiciel KRT (de version 2006 "
                    u"ou supérieure).",
                    Evaluation, Copie,
                    u"Si vous avez déjà généré le fichier depuis KRT, cliquez sur " + Continuer +
                        u" sinon, annulez et utilisez la commande \"Fichier > VELTRAC > Exporter avec l'assistant\" d'KRT."};
      break;
    case cGenreImportConstructionZQ:
      T.Caption = u"Construire une base à partir d'ZELMORANTIQUE";
      T.Messages = {u"La construction d'une base VELTRAC se fait avec les fichiers *.DBF générés depuis le logiciel "
                    u"ZELMORANTIQUE (de version 3.1.6.0 ou supérieure).",
                    u"", Copie, CommandeZQ};
      break;
    case cGenreImportRecuperationKRT:
      T.Caption = u"Récupérer des données à partir d'KRT";
      T.Messages = {u"La récupération de données dans VELTRAC se fait avec l'export généré par le logiciel KRT* (version "
                    u"2006 ou supérieure)",
                    u"Si le fichier est déjà généré et à jour, cliquez sur \"continuez\" sinon, cliquez sur \"Annuler\" et "
                    u"utilisez la commande \"Fichier > VELTRAC > Exporter avec l'assistant\" dans KRT.",
                    u"* " + Evaluation + u" Il est préférable de l'utiliser sur une copie de votre base.", u""};
      break;
    case cGenreImportRecuperationZQ:
      T.Caption = u"Récupérer les emplois du temps d'ZELMORANTIQUE";
      T.Messages = {u"La récupération des emplois du temps d'ZELMORANTIQUE nécessaires à la gestion des absences et des "
                    u"retards se fait avec les fichiers *.DBF générés depuis ZELMORANTIQUE (version 3.1.6.0 ou supérieure).",
                    u"", Copie, CommandeZQ};
      break;
    default: break;
  }
  return T;
}

String CaptionFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportConstructionKRT: return u"Construire une base à partir d'KRT";
    case cGenreImportConstructionZQ: return u"Construire une base à partir d'Zelmorantique";
    case cGenreImportRecuperationKRT: return u"Récupérer des données depuis KRT";
    case cGenreImportRecuperationZQ: return u"Récupérer des données depuis ZELMORANTIQUE";
    case cGenreImportAbsencesDBase:
      return u"Récupérer les absences à partir des fichiers exportés depuis une base VELTRAC";
    case cGenreImportAbsencesCOBA: return u"Récupérer les absences et retards de COBA";
    case cGenreImportAbsencesRepas: return u"Récupérer les absences à la demi-pension depuis ARC-EN-SELF";
    case cGenreImportAbsencesGEDEP: return u"Récupérer les absences et retards depuis GEDEP";
    case cGenreImportAbsencesTURBOSELF: return u"Récupérer les absences et retards depuis TURBOSELF";
    case cGenreImportAbsencesCONTROLABSENCE: return u"Récupérer les absences et retards depuis CONTROLABSENCE";
    default: return u"Importation d'une base GEP";
  }
}

String BoutonFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportConstructionKRT:
    case cGenreImportConstructionZQ: return u"Construire";
    case cGenreImportRecuperationKRT:
    case cGenreImportRecuperationZQ: return u"Valider";
    case cGenreImportAbsencesDBase:
    case cGenreImportAbsencesCOBA:
    case cGenreImportAbsencesRepas:
    case cGenreImportAbsencesGEDEP:
    case cGenreImportAbsencesTURBOSELF:
    case cGenreImportAbsencesCONTROLABSENCE: return u"Importer";
    default: return {};
  }
}

String ValeurDossierFicheBasesKrT(Byte AGenre) {
  switch (AGenre) {
    case cGenreImportConstructionKRT:
    case cGenreImportRecuperationKRT: return u"Base KrT";
    case cGenreImportConstructionZQ:
    case cGenreImportRecuperationZQ: return u"Base ZQ";
    case cGenreImportAbsencesDBase: return u"Base VLT";
    case cGenreImportAbsencesCOBA: return u"COBA";
    case cGenreImportAbsencesRepas: return u"AES";
    case cGenreImportAbsencesGEDEP: return u"GEDEP";
    case cGenreImportAbsencesTURBOSELF: return u"TURBOSELF";
    case cGenreImportAbsencesCONTROLABSENCE: return u"CONTROLABS";
    default: return {};
  }
}

}  // namespace qv
