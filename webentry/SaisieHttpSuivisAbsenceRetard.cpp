/*
 * Applies a request in a fixed order: media of sending, media of answer, then the follow-ups,
 * which may refer to media made just before. Each item runs inside Garder, which turns an
 * exception into an entry of the answer. A follow-up is first traced back to its pupil and
 * compared with FNumeroEleveAnnonce; after that, a change to a parent goes to the service of the
 * absence or lateness itself, and a change to a child goes to the follow-up service.
 */
#include "webentry/SaisieHttpSuivisAbsenceRetard.h"

#include "core/base/Chaines.h"
#include "school/services/communication/ServiceMedia.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
constexpr char16_t CMessageSecuriteSuivi[] = u"Erreur securite, le suivi n'appartient pas a l'eleve annoncé";

[[noreturn]] void AnnulerSuivi(const String& AMessage) {
  // Lever throws, so control does not come back; the next line only tells the compiler so, and
  // reaching it would be undefined behaviour.
  Construire<TAnnulationSaisieHttp>(AMessage)->Lever();
  __builtin_unreachable();
}
void AnnulerSuiviSinon(bool ACondition, const String& AMessage) {
  if (!ACondition) AnnulerSuivi(AMessage);
}
// The number is widened to Int64 so that one above 2147483647 is not printed as negative.
String AvecNumero(const char16_t* AMessage, Cardinal N) { return AMessage + IntToStr(static_cast<Int64>(N)); }

// A parent follow-up stands for the absence itself: no medium and no template.
bool EstPere(const TypeSuiviAbsenceRetard& S) {
  // All three must be 0: a follow-up with a template but no medium is still a child, and so is one
  // that has only a medium of answer.
  return S.Envoi.NumeroMedia == 0 && S.Reponse.NumeroMedia == 0 && S.NumeroLettreType == 0;
}

// The kind of follow-up a request's G names; false for any other.
bool GenreDeRessource(TypeHttpRessource AGenre, TypeGenreAbsenceRetard& ASuivi) {
  switch (AGenre) {
    case HttpRessource_Absence: ASuivi = GAR_Absence; return true;
    case HttpRessource_Retard: ASuivi = GAR_Retard; return true;
    case HttpRessource_AbsenceRepas: ASuivi = GAR_AbsenceRepas; return true;
    case HttpRessource_AbsenceInternat: ASuivi = GAR_AbsenceInternat; return true;
    default: return false;
  }
}

// Each item apart: its cancellation gathered, an error or a critical error raising the answer.
template <class F>
void Garder(IResultatOperationSaisieHttp& AResultat, F&& AAction) {
  // Nothing is undone here: what AAction did before it threw is left to the code it called. An
  // exception of a type not derived from Exception passes through and ends the loop of the caller.
  try {
    AAction();
  } catch (const Exception& E) {
    AResultat.AjouterException(E);
  }
}
}  // namespace

void TSaisieHttpSuivisAbsenceRetard::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>& AResultat) {
  VerifierDroits(P.GenreUtilisateur == HttpRessource_Personnel && P.NumeroUtilisateur != 0);
  const TNoeudXml& Racine = P.NoeudParametres;
  // Set before any item is treated, because VerifierSecurite compares each follow-up's pupil with
  // this field.
  FNumeroEleveAnnonce = NumeroVerifie(*FXmlDonnee->FEleve, Racine, u"Eleve", true);
  const TRef<IResultatOperationSaisieHttp> Resultat = NouveauResultatOperationSaisieHttp();
  // Sending comes first, then answer, and both before Liste: creating a medium rewrites its
  // provisional number in the whole request, and the follow-ups read below need the final one.
  for (const bool Envoi : {true, false}) {
    // Each list of media gathers its entries in a result of its own, which is then added to the
    // overall one.
    const TRef<IResultatOperationSaisieHttp> Medias = NouveauResultatOperationSaisieHttp();
    TraiterMedias(Racine, Envoi ? u"medias" : u"mediasReponse", Envoi, *Medias);
    Resultat->AjouterResultatSaisie(Medias.get());
  }
  TNoeudXml Liste;
  if (FXmlDonnee->FUtilitaire->GetNoeud(Liste, Racine, u"Liste"))
    for (const TNoeudXml& S : ElementsVerifies(Liste, u"Suivi")) Garder(*Resultat, [&] { TraiterSuivi(S); });
  AResultat = {};
  Resultat->GetResultat(AResultat);
}

void TSaisieHttpSuivisAbsenceRetard::TraiterMedias(const TNoeudXml& ARacine, StringView ANom, Boolean AEnvoi,
                                                   IResultatOperationSaisieHttp& AResultat) const {
  TNoeudXml Liste;
  if (!FXmlDonnee->FUtilitaire->GetNoeud(Liste, ARacine, ANom)) return;
  const TXmlUtilitaireXiVlt& Medias = *FXmlDonnee->FMedia;
  for (const TNoeudXml& M : ElementsVerifies(Liste, u"M")) {
    Garder(AResultat, [&] {
      const TypeXmlEtatNoeud Etat = EtatDe(Medias, M);
      String Libelle, Code;
      Medias.GetLibelle(Libelle, M, u"");
      FXmlDonnee->FUtilitaire->GetString(Code, M, u"code");
      if (Etat == XmlEtatNoeud_Creation) {
        Cardinal Cree = 0;
        // Cree is filled inside the callback because the new number N is not visible outside it. A
        // failed creation throws here, so the replacement below runs only with a number that was
        // given.
        AnnulerSuiviSinon(AppelGardeCreation<TXiMedia>(&GetServiceMedia,
                                                       [&](IServiceMedia& S, Cardinal& N) {
                                                         S.Creer(Code, Libelle, AEnvoi, N);
                                                         Cree = N;
                                                       }),
                          u"Erreur creation media");
        // The replacement starts from the request's root, not from this list, so that media and
        // mediaR under Liste are reached as well.
        Medias.RemplacerNumerosVirtuelsDeNumeroDeNoeud(ARacine, Cree, M, u"");
        return;
      }
      // An element in any other state is left alone without an entry in the answer.
      if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
      const Cardinal N = NumeroOuAnnulation(Medias, M, u"", u"Erreur numero article media");
      if (Etat == XmlEtatNoeud_Modification)
        AnnulerSuiviSinon(AppelGarde(&GetServiceMedia,
                                     [&](IServiceMedia& S) {
                                       S.ModifierLibelle(N, Libelle);
                                       S.ModifierCode(N, Code);
                                     }),
                          u"Erreur modification media");
      else
        AnnulerSuiviSinon(AppelGarde(&GetServiceMedia, [&](IServiceMedia& S) { S.Supprimer(N); }),
                          u"Erreur suppression media");
    });
  }
}

void TSaisieHttpSuivisAbsenceRetard::VerifierSecurite(Cardinal ASuivi) const {
  TypeSuiviAbsenceRetard S{};
  Cardinal Eleve = 0;
  // Eleve stays 0 when the follow-up does not exist, when its element does not, or when its kind
  // is none of the four; the final test refuses 0, so these cases end like a wrong pupil.
  // NumeroElement is a number in the table of the follow-up's kind, hence one lookup per kind.
  if (FBaseXi->Table<TXiSuiviAbsenceRetard>()->LireSiExiste(ASuivi, S)) {
    switch (S.GenreAbsenceRetard) {
      case GAR_Absence: {
        TypeAbsenceEleve A{};
        if (FBaseXi->Table<TXiAbsenceEleve>()->LireSiExiste(S.NumeroElement, A)) Eleve = A.NumeroEleve;
        break;
      }
      case GAR_Retard: {
        TypeRetard R{};
        if (FBaseXi->Table<TXiRetard>()->LireSiExiste(S.NumeroElement, R)) Eleve = R.NumeroEleve;
        break;
      }
      case GAR_AbsenceRepas: {
        TypeAbsenceRepas R{};
        if (FBaseXi->Table<TXiAbsenceRepas>()->LireSiExiste(S.NumeroElement, R)) Eleve = R.NumeroEleve;
        break;
      }
      case GAR_AbsenceInternat: {
        TypeAbsenceInternat R{};
        if (FBaseXi->Table<TXiAbsenceInternat>()->LireSiExiste(S.NumeroElement, R)) Eleve = R.NumeroEleve;
        break;
      }
    }
  }
  // Raised as TErreurSaisieHttp and not as the TAnnulationSaisieHttp used for other refusals,
  // because the type tells an error from the cancellation of a single item. With pupil 12
  // announced, a follow-up on an absence of pupil 15 ends here.
  if (Eleve == 0 || Eleve != FNumeroEleveAnnonce) Construire<TErreurSaisieHttp>(String(CMessageSecuriteSuivi))->Lever();
}

TypeSuiviAbsenceRetard TSaisieHttpSuivisAbsenceRetard::LireFils(const TNoeudXml& X) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeSuiviAbsenceRetard S{};
  // The record starts from the table's initial contents, so what the element does not give keeps
  // those values.
  FBaseXi->Table<TXiSuiviAbsenceRetard>()->InitialiserContenu(S);
  U.GetString(S.Commentaire, X, u"comm");
  const auto Echange = [&](TypeEchange& E, StringView AMedia, StringView ADate, StringView APersonnel,
                           StringView AInterlocuteur) {
    E.NumeroMedia = NumeroVerifie(*FXmlDonnee->FMedia, X, AMedia, false, true);
    // Without a medium the exchange does not exist: its date, staff member and contact are not
    // read, even if present. With media 5 and no mediaR, Envoi is filled and Reponse keeps its
    // initial values.
    if (E.NumeroMedia == 0) return;
    U.GetDateTime(E.Date, X, ADate, true);
    E.NumeroPersonnel = NumeroVerifie(*FXmlDonnee->FPersonnel, X, APersonnel);
    U.GetString(E.Interlocuteur, X, AInterlocuteur);
  };
  Echange(S.Envoi, u"media", u"date", u"personnel", u"respEleve");
  Echange(S.Reponse, u"mediaR", u"dateR", u"personnelReponse", u"respEleveReponse");
  // The template is not read from the request, so while it is 0 an element needs a medium of
  // sending or of answer to pass. This also keeps a change from turning a child into a parent.
  AnnulerSuiviSinon(!EstPere(S), u"Erreur modele suivi (est un pere)");
  return S;
}

void TSaisieHttpSuivisAbsenceRetard::TraiterSuivi(const TNoeudXml& X) const {
  const TXmlUtilitaireXiVlt& Suivis = *FXmlDonnee->FSuiviAbsenceRetard;
  const TypeXmlEtatNoeud Etat = EtatDe(Suivis, X);
  if (Etat == XmlEtatNoeud_Creation) {
    const Cardinal Pere = NumeroOuAnnulation(Suivis, X, u"pere", u"Creation sans pere");
    TypeSuiviAbsenceRetard Fils = LireFils(X);
    // This has to come before the read below: it proves that the parent exists and belongs to the
    // announced pupil.
    VerifierSecurite(Pere);
    const TypeSuiviAbsenceRetard P = FBaseXi->Table<TXiSuiviAbsenceRetard>()->Lire(Pere);
    // Kind, element and publication are copied from the stored parent, not taken from the request.
    // A child of a parent on lateness 40 thus gets GAR_Retard and 40, and stays attached to the
    // same event.
    Fils.GenreAbsenceRetard = P.GenreAbsenceRetard;
    Fils.NumeroElement = P.NumeroElement;
    Fils.PublicationWeb = P.PublicationWeb;
    AnnulerSuiviSinon(AppelGarde(&GetServiceSuiviAbsenceRetard,
                                 [&](IServiceSuiviAbsenceRetard& S) {
                                   Cardinal Cree = 0;
                                   S.Creer(Fils, Cree);
                                 }),
                      u"(FILS)  Erreur creation suivi");
    return;
  }
  if (Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
  const Cardinal N = NumeroOuAnnulation(Suivis, X, u"", u"Erreur numero article suivi");
  TypeHttpRessource Genre = HttpRessource_Aucune;
  // The kind must be readable even for a deletion, although only a change goes on to compare it.
  AnnulerSuiviSinon(FXmlDonnee->FUtilitaire->GetGenreEnum(Genre, X, u""), u"Erreur numero article suivi");
  VerifierSecurite(N);
  const TypeSuiviAbsenceRetard Stocke = FBaseXi->Table<TXiSuiviAbsenceRetard>()->Lire(N);
  if (Etat == XmlEtatNoeud_Suppression) {
    // A parent stands for the absence itself, so it cannot be deleted from here; the test uses the
    // stored row, whatever the element says.
    AnnulerSuiviSinon(!EstPere(Stocke), AvecNumero(u"Erreur suppression suivi (est un père) ", N));
    AnnulerSuiviSinon(AppelGarde(&GetServiceSuiviAbsenceRetard, [&](IServiceSuiviAbsenceRetard& S) { S.Supprimer(N); }),
                      AvecNumero(u"Erreur suppression suivi ", N));
    return;
  }
  // The kind must be the follow-up's own: its element is read in that kind's table.
  TypeGenreAbsenceRetard GenreSuivi = GAR_Absence;
  // GenreDeRessource must run first, as it sets GenreSuivi for the comparison. A request that
  // gives HttpRessource_Retard for a follow-up stored as GAR_Absence is cancelled.
  AnnulerSuiviSinon(GenreDeRessource(Genre, GenreSuivi) && GenreSuivi == Stocke.GenreAbsenceRetard, u"genre incorrect");
  if (EstPere(Stocke))
    ModifierPere(X, N, Stocke);
  else
    ModifierFils(X, N, Stocke);
}

void TSaisieHttpSuivisAbsenceRetard::ModifierPere(const TNoeudXml& X, Cardinal N, const TypeSuiviAbsenceRetard& S) const {
  Boolean Regle = false;
  // An element without regle is cancelled before anything is written, so a missing value is not
  // taken for "not settled".
  AnnulerSuiviSinon(FXmlDonnee->FUtilitaire->GetBoolean(Regle, X, u"regle"), u"(PERE) reglé non renseigné");
  // The services below work on the absence or lateness, so they take the element's number E; N,
  // the follow-up's number, serves only in the message.
  const Cardinal E = S.NumeroElement;
  bool Fait = false;
  switch (S.GenreAbsenceRetard) {
    case GAR_Absence: {
      const Cardinal Motif = NumeroVerifie(*FXmlDonnee->FMotifAbsenceEleve, X, u"motif");
      // Settlement and reason go through one guarded call, so a refusal of either gives a single
      // failure in Fait.
      Fait = AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& A) {
        A.ModifierReglement(E, Regle);
        A.ModifierMotifAbsence(E, Motif, true);
      });
      break;
    }
    case GAR_Retard: {
      const Cardinal Motif = NumeroVerifie(*FXmlDonnee->FMotifRetard, X, u"motif");
      Fait = AppelGarde(&GetServiceRetard, [&](IServiceRetard& R) {
        R.ModifierReglement(E, Regle);
        R.ModifierMotifRetard(E, Motif);
      });
      break;
    }
    // Meals and boarding have no reason to write: a motif in the element is not read for these two
    // kinds.
    case GAR_AbsenceRepas:
      Fait = AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& R) { R.ModifierReglement(E, Regle); });
      break;
    case GAR_AbsenceInternat:
      Fait = AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& R) { R.ModifierReglement(E, Regle); });
      break;
  }
  // Fait is also still false when no case matched, so an unknown kind is reported as a failure
  // too.
  AnnulerSuiviSinon(Fait, AvecNumero(u"(PERE)  Erreur modif suivi ", N));
}

void TSaisieHttpSuivisAbsenceRetard::ModifierFils(const TNoeudXml& X, Cardinal N, const TypeSuiviAbsenceRetard& S) const {
  // Called for its check alone: the element must name a parent, but the number is dropped, and the
  // child keeps its stored kind and element.
  NumeroOuAnnulation(*FXmlDonnee->FSuiviAbsenceRetard, X, u"pere", u"Creation sans pere");
  const TypeSuiviAbsenceRetard F = LireFils(X);
  using IS = IServiceSuiviAbsenceRetard;
  // Each value that differs, in this order, in one level.
  const bool Fait = AppelGarde(&GetServiceSuiviAbsenceRetard, [&](IS& I) {
    // F is the request's version and S the stored one, and only differences reach the service. If
    // the medium of sending alone goes from 5 to 7, the one call made is ModifierMedia(N, 7). An
    // exchange whose medium was removed is compared with initial values, so its old date, staff
    // member and contact are replaced as well.
    if (F.Commentaire != S.Commentaire) I.ModifierCommentaire(N, F.Commentaire);
    if (F.Envoi.Date != S.Envoi.Date) I.ModifierDate(N, F.Envoi.Date);
    if (F.Envoi.NumeroMedia != S.Envoi.NumeroMedia) I.ModifierMedia(N, F.Envoi.NumeroMedia);
    if (F.Envoi.NumeroPersonnel != S.Envoi.NumeroPersonnel) I.ModifierPersonnel(N, F.Envoi.NumeroPersonnel);
    if (F.Envoi.Interlocuteur != S.Envoi.Interlocuteur) I.ModifierInterlocuteur(N, F.Envoi.Interlocuteur);
    if (F.Reponse.Date != S.Reponse.Date) I.ModifierDateReponse(N, F.Reponse.Date);
    if (F.Reponse.NumeroMedia != S.Reponse.NumeroMedia) I.ModifierMediaDeReponse(N, F.Reponse.NumeroMedia);
    if (F.Reponse.NumeroPersonnel != S.Reponse.NumeroPersonnel) I.ModifierPersonnelDeReponse(N, F.Reponse.NumeroPersonnel);
    if (F.Reponse.Interlocuteur != S.Reponse.Interlocuteur) I.ModifierInterlocuteurReponse(N, F.Reponse.Interlocuteur);
  });
  AnnulerSuiviSinon(Fait, AvecNumero(u"(FILS)  Erreur modif suivi ", N));
}

}  // namespace qv
