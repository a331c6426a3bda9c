/*
 * Applies a teacher's progressions from one request in two passes, between a step for categories
 * and models and a step for the list of files. The first pass creates, changes or deletes each
 * progression with its tree of folders and elements, and writes real numbers over the virtual ones
 * of the request. The second pass fills progressions marked for automatic creation, relying on
 * those numbers. A failed step raises a cancellation through Annuler, which ends the pass for that
 * progression and is recorded in the result. Rights are checked on the progression first, then
 * folders are matched to it and elements are checked through their links.
 */
#include "webentry/SaisieHttpCDTProgression.h"

#include "core/base/Chaines.h"
#include "core/objets/Domaine.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
constexpr char16_t CMessageSecurite[] = u"SECURITE : progression inaccessible pour le professeur";
// The highest order a request may give.
constexpr Cardinal COrdreMax = 0x7FFFFFFF;

// Lever raises the cancellation and isn't expected to come back; the builtin tells the compiler
// so, which lets callers go on without a return value. Were Lever to return, the behaviour would
// be undefined.
[[noreturn]] void Annuler(const String& AMessage) {
  Construire<TAnnulationSaisieHttp>(AMessage)->Lever();
  __builtin_unreachable();
}
// Takes a plain literal, so nothing is built when the condition holds. Messages that include a
// number or a text are built by the callers, which test first and then call Annuler.
void AnnulerSinon(bool ACondition, const char16_t* AMessage) {
  if (!ACondition) Annuler(AMessage);
}

String Numero(Cardinal N) { return IntToStr(static_cast<Int64>(N)); }
}  // namespace

void TSaisieHttpCDTProgression::TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) {
  // Outside the guarded passes, so a user who isn't a teacher loses the whole request and not a
  // single progression.
  VerifierDroits(AParametres.GenreUtilisateur == HttpRessource_Enseignant && AParametres.NumeroUtilisateur != 0);
  const TRef<IResultatOperationSaisieHttp> Resultat = NouveauResultatOperationSaisieHttp();
  TypeParametres P;
  P.NumeroUtilisateur = AParametres.NumeroUtilisateur;
  P.DictionnaireFlux = AParametres.DictionnaireFlux;
  P.Noeud = AParametres.NoeudParametres;
  // Comes before the progressions because their contents refer to categories by number.
  TraiterCategoriesEtModeles(P);

  // Both passes walk this one list, so the second sees the numbers the first has put into the
  // request.
  const std::vector<TNoeudXml> Progressions = ElementsVerifies(P.Noeud, u"Progression");
  // Each progression apart: its cancellation is recorded and the next one follows; an error or
  // a critical error recorded stops the request.
  const auto Garder = [&](auto AAction) {
    for (const TNoeudXml& X : Progressions) {
      try {
        AAction(X);
      } catch (const Exception& E) {
        Resultat->AjouterException(E);
      }
    }
  };
  // Two full passes rather than two steps per progression, so that a copy can name a source placed
  // later in the request: by the second pass that source has been created and has its folders. A
  // progression cancelled here is still visited by the second pass, which makes its own checks.
  Garder([&](const TNoeudXml& X) { TraiterProgression(AParametres, P, X); });
  Garder([&](const TNoeudXml& X) { CompleterProgression(AParametres, X); });
  // Not covered by Garder: an exception that leaves this call ends the request before the result
  // is delivered.
  TraiterListeFichiers(P);
  AResultat = {};
  Resultat->GetResultat(AResultat);
}

// Raises a cancellation rather than returning an answer, so callers can write straight after it.
void TSaisieHttpCDTProgression::VerifierProgressionDuProfesseur(const TypeParametresHttpSaisie& AParametres,
                                                                Cardinal AProgression) const {
  AnnulerSinon(FBaseXi->Table<TXiRelationProgressionProfesseur>()->EstProgressionDuProfesseur(
                   AProgression, AParametres.NumeroUtilisateur),
               CMessageSecurite);
}

// Compares the folder's stored progression with the one being treated. That is enough for the
// teacher's right, since TraiterProgression has created or checked that progression before it
// enters the folders.
void TSaisieHttpCDTProgression::VerifierDossierDeProgression(const TypeContexte& C, Cardinal ADossier) const {
  AnnulerSinon(FBaseXi->Table<TXiDossierProgression>()->Lire(ADossier).NumeroProgression == C.Progression,
               CMessageSecurite);
}

// An element has no progression of its own, so the right is traced from its links to their folders
// and on to the progressions. Every one of them must be the teacher's: an element linked to one of
// his folders and to one in a colleague's progression is refused.
void TSaisieHttpCDTProgression::VerifierElementDuProfesseur(const TypeContexte& C, TypeGenreElementCDT AGenre,
                                                            Cardinal AElement) const {
  const auto& Liens = *FBaseXi->Table<TXiRelationDossierProgressionElement>();
  const auto& Dossiers = *FBaseXi->Table<TXiDossierProgression>();
  const TCardinalDynArray L = Liens.NumerosRelationsDeElement(AElement, AGenre);
  // Without this test an element with no link would pass, because the loop below would have
  // nothing to check.
  AnnulerSinon(!L.empty(), CMessageSecurite);
  for (Cardinal Lien : L)
    VerifierProgressionDuProfesseur(C.Saisie, Dossiers.Lire(Liens.GetNumeroDossierProgression(Lien)).NumeroProgression);
}

// Settles the progression itself, then its folders. A progression without a change still goes on
// to its folders, which carry states of their own.
void TSaisieHttpCDTProgression::TraiterProgression(const TypeParametresHttpSaisie& AParametres, const TypeParametres& P,
                                                   const TNoeudXml& X) const {
  const TXmlUtilitaireXiVlt& Progressions = *FXmlDonnee->FProgression;
  const TypeXmlEtatNoeud Etat = EtatDe(Progressions, X);
  String Titre;
  Progressions.GetLibelle(Titre, X, u"");
  Cardinal N = 0;
  if (Etat == XmlEtatNoeud_Creation) {
    const Cardinal Matiere = NumeroOuAnnulation(*FXmlDonnee->FMatiere, X, u"Matiere", u"Erreur numero article matiere");
    const Cardinal Niveau = NumeroOuAnnulation(*FXmlDonnee->FNiveau, X, u"Niveau", u"Erreur numero article niveau");
    AnnulerSinon(AppelGardeCreation<TXiProgression>(&GetServiceProgression,
                                                    [&](IServiceProgression& S, Cardinal& Cree) {
                                                      S.CreerDeProfesseur(P.NumeroUtilisateur, Titre, Niveau, Matiere,
                                                                          u"", false, Cree);
                                                      // The guarded call returns only success or failure,
                                                      // so the new number is carried out through the
                                                      // capture.
                                                      N = Cree;
                                                    }),
                 u"Erreur creation progression");
    // Must come before the folders and the second pass, which read numbers from the same request.
    Progressions.RemplacerNumerosVirtuelsDeNumeroDeNoeud(P.Noeud, N, X, u"");
  } else {
    N = NumeroOuAnnulation(Progressions, X, u"", u"Erreur numero article progression");
    // Whatever the state: the folders below change the progression too.
    VerifierProgressionDuProfesseur(AParametres, N);
    if (Etat == XmlEtatNoeud_Modification &&
        !AppelGarde(&GetServiceProgression, [&](IServiceProgression& S) { S.ModifierTitre(N, Titre); }))
      Annuler(u"Erreur ModifierTitre progression " + Numero(N));
    if (Etat == XmlEtatNoeud_Suppression) {
      if (!AppelGarde(&GetServiceProgression, [&](IServiceProgression& S) { S.Supprimer(N, true); }))
        Annuler(u"Erreur suppression progression " + Numero(N));
      // The folders listed under a deleted progression are not visited.
      return;
    }
  }
  TNoeudXml Liste;
  if (!FXmlDonnee->FUtilitaire->GetNoeud(Liste, X, u"ListeDossiers")) return;
  const TypeContexte C{AParametres, P, N};
  TraiterDossiers(C, Liste, 0);
  // Deletions wait until the tree has been treated. If folder A is to be deleted and its content
  // is sent under folder B, the first walk moves the link to B, and A is deleted after that.
  SupprimerDossiers(C, Liste);
}

// Fills a progression in one of three exclusive ways, tried in this order: a copy of another
// progression, the folders of a reference programme, or the default folders.
void TSaisieHttpCDTProgression::CompleterProgression(const TypeParametresHttpSaisie& AParametres,
                                                     const TNoeudXml& X) const {
  const TXmlUtilitaireXiVlt& Progressions = *FXmlDonnee->FProgression;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  Boolean Auto = false;
  String TexteEtat;
  // Needs creationAuto to be true and a non-empty E that isn't a deletion; otherwise the
  // progression is left as the first pass made it.
  if (!U.GetBoolean(Auto, X, u"creationAuto") || !Auto || !Progressions.GetAttribut(TexteEtat, X, u"", u"E") ||
      TexteEtat.empty() || EtatDe(Progressions, X) == XmlEtatNoeud_Suppression)
    return;
  // The first pass refused or gave its number to every progression it treated.
  Cardinal N = 0;
  if (!Progressions.GetNumeroNoeud(N, X, u"") || N == 0) return;
  // The number is read again from the request and not handed over by the first pass, so the right
  // is checked again.
  VerifierProgressionDuProfesseur(AParametres, N);
  Cardinal Source = 0;
  if (FXmlDonnee->FProgression->GetNumeroNoeud(Source, X, u"copieDeProgression") && Source != 0) {
    // A copy reads another progression, so the teacher must have that one as well as the
    // destination.
    VerifierProgressionDuProfesseur(AParametres, Source);
    if (!AppelGarde(&GetServiceProgression,
                    [&](IServiceProgression& S) { S.CopierProgressionSrceSurDest(Source, N); }))
      Annuler(u"Erreur copie progression " + Numero(Source));
    return;
  }
  String Programme;
  if (U.Existe(X, u"programmeReference")) Progressions.GetLibelle(Programme, X, u"programmeReference");
  // A programme element with an empty text counts as none and leads to the default folders.
  if (!Programme.empty()) {
    Cardinal Niveau = 0;
    // The reference level may differ from the progression's own, which is used when the request
    // gives none.
    if (!FXmlDonnee->FNiveau->GetNumeroNoeud(Niveau, X, u"niveauReference") || Niveau == 0)
      Niveau = FBaseXi->Table<TXiProgression>()->Lire(N).NumeroNiveau;
    if (!AppelGarde(&GetServiceDossierProgression,
                    [&](IServiceDossierProgression& S) { S.AjouterProgramme(N, Niveau, Programme); }))
      Annuler(u"Erreur ajout programme : " + Programme);
    return;
  }
  AnnulerSinon(AppelGarde(&GetServiceDossierProgression, [&](IServiceDossierProgression& S) { S.CreerParDefaut(N); }),
               u"Erreur creation dossiers par defaut");
}

// Creates or changes the folders directly under AListe, then calls itself with each folder as the
// list and its number as APere; 0 marks the top level. Folders to be deleted are walked too, but
// are left for SupprimerDossiers.
void TSaisieHttpCDTProgression::TraiterDossiers(const TypeContexte& C, const TNoeudXml& AListe, Cardinal APere) const {
  const TXmlUtilitaireXiVlt& Dossiers = *FXmlDonnee->FDossierProgression;
  const auto& Relations = *FBaseXi->Table<TXiRelationDossierProgression>();
  for (const TNoeudXml& D : ElementsVerifies(AListe, u"Dossier")) {
    const TypeXmlEtatNoeud Etat = EtatDe(Dossiers, D);
    Cardinal Ordre = 0;
    // The limit lets the order be cast to Integer below without turning negative. Order and title
    // are required whatever the state, so even an unchanged folder or one to be deleted must carry
    // them.
    AnnulerSinon(CardinalVerifie(Ordre, D, u"Ordre", COrdreMax), u"Erreur ordre du dossier");
    String Titre;
    Dossiers.GetLibelle(Titre, D, u"");
    AnnulerSinon(!Titre.empty(), u"Erreur titre du dossier");
    Cardinal N = 0;
    if (Etat != XmlEtatNoeud_Creation) {
      N = NumeroOuAnnulation(Dossiers, D, u"", u"Erreur numero article dossier progression");
      VerifierDossierDeProgression(C, N);
    }
    // A sub-folder's order is kept on its link to the father, a top folder's on the folder itself.
    // The link is looked up when the lambda runs, because a creation or conversion may have made
    // it a moment before.
    const auto OrdreDuLien = [&] {
      const Cardinal Lien = Relations.RelationDeFils(N);
      return AppelGarde(&GetServiceRelationDossierProgression, [&](IServiceRelationDossierProgression& S) {
        S.ModifierOrdre(Lien, static_cast<Integer>(Ordre), true);
      });
    };
    const auto OrdreDuDossier = [&] {
      return AppelGarde(&GetServiceDossierProgression, [&](IServiceDossierProgression& S) {
        S.ModifierOrdre(N, static_cast<Integer>(Ordre), true);
      });
    };
    if (Etat == XmlEtatNoeud_Creation) {
      const bool Cree = AppelGardeCreation<TXiDossierProgression>(
          &GetServiceDossierProgression, [&](IServiceDossierProgression& S, Cardinal& ACree) {
            // CreerDePere takes no order, so a sub-folder gets its order through the link
            // afterwards, while a top folder receives it here.
            if (APere != 0)
              S.CreerDePere(C.Progression, Titre, APere, ACree);
            else
              S.Creer(C.Progression, Titre, static_cast<Integer>(Ordre), ACree);
            N = ACree;
          });
      // The order of the operands matters: N and the link exist only once the creation has
      // succeeded.
      AnnulerSinon(Cree && (APere == 0 || OrdreDuLien()), u"Erreur creation dossier progression");
      Dossiers.RemplacerNumerosVirtuelsDeNumeroDeNoeud(C.Parametres.Noeud, N, D, u"");
    } else if (Etat == XmlEtatNoeud_Modification) {
      bool Fait = AppelGarde(&GetServiceDossierProgression, [&](IServiceDossierProgression& S) { S.ModifierTitre(N, Titre); });
      const Cardinal Lien = Relations.RelationDeFils(N);
      // Lien tells where the folder is now, APere where the request puts it. Both set: it stays a
      // sub-folder, perhaps under another father. Only Lien: it rises to the top level. Only
      // APere: it becomes a sub-folder. Neither: it stays at the top.
      if (Fait && Lien != 0 && APere != 0) {
        // The father is changed only when it differs. A folder under 5 sent again under 5 gets
        // just its new title and order.
        if (Relations.PereDe(N) != APere)
          Fait = AppelGarde(&GetServiceRelationDossierProgression,
                            [&](IServiceRelationDossierProgression& S) { S.ChangerNumeroPere(Lien, APere); });
        Fait = Fait && OrdreDuLien();
      } else if (Fait && Lien != 0) {
        // The conversion must come first, since it changes which of the two orders applies.
        Fait = AppelGarde(&GetServiceDossierProgression,
                          [&](IServiceDossierProgression& S) { S.ConvertirDeSousDossierEnDossier(N); }) &&
               OrdreDuDossier();
      } else if (Fait && APere != 0) {
        Fait = AppelGarde(&GetServiceDossierProgression,
                          [&](IServiceDossierProgression& S) { S.ConvertirDeDossierEnSousDossier(N, APere); }) &&
               OrdreDuLien();
      } else if (Fait) {
        Fait = OrdreDuDossier();
      }
      AnnulerSinon(Fait, u"Erreur creation dossier progression");
    }
    if (N == 0) continue;
    // The folder node itself serves as the list, its sub-folders being Dossier elements directly
    // inside it. An unchanged folder is entered as well, so a change deep in the tree is found.
    TraiterDossiers(C, D, N);
    for (const TNoeudXml& E : ElementsVerifies(D, u"Element")) TraiterElement(C, E, N);
  }
}

// Descends through the folders that stay and deletes those marked. It doesn't go below a deleted
// folder, so marks beneath it are not treated one by one.
void TSaisieHttpCDTProgression::SupprimerDossiers(const TypeContexte& C, const TNoeudXml& AListe) const {
  const TXmlUtilitaireXiVlt& Dossiers = *FXmlDonnee->FDossierProgression;
  for (const TNoeudXml& D : ElementsVerifies(AListe, u"Dossier")) {
    if (EtatDe(Dossiers, D) != XmlEtatNoeud_Suppression) {
      SupprimerDossiers(C, D);
      continue;
    }
    const Cardinal N = NumeroOuAnnulation(Dossiers, D, u"", u"Erreur numero article dossier progression");
    // Checked again because this walk reads its numbers from the request separately from
    // TraiterDossiers.
    VerifierDossierDeProgression(C, N);
    AnnulerSinon(AppelGarde(&GetServiceDossierProgression, [&](IServiceDossierProgression& S) { S.Supprimer(N, true); }),
                 u"Erreur suppression dossier progression");
  }
}

// Treats one content or homework element of a folder. Both kinds share reading, checks and order,
// and differ in service, in having a category or a homework kind, and in their messages. Documents
// and course assignments follow only a creation or a modification.
void TSaisieHttpCDTProgression::TraiterElement(const TypeContexte& C, const TNoeudXml& X, Cardinal ADossier) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeHttpRessource Ressource = HttpRessource_Aucune;
  // The request may name other resource kinds; from here on anything that isn't a content can be
  // taken as homework.
  AnnulerSinon(U.GetGenreEnum(Ressource, X, u"") &&
                   (Ressource == HttpRessource_ContenuDeCours || Ressource == HttpRessource_TravailAFaire),
               u"Erreur genre ressource");
  const bool EstContenu = Ressource == HttpRessource_ContenuDeCours;
  const TypeGenreElementCDT Genre = EstContenu ? tGECDT_ContenuDeCours : tGECDT_TravailAFaire;
  const TXmlUtilitaireXiVlt& Lecteur = EstContenu ? *FXmlDonnee->FContenuDeCours : *FXmlDonnee->FTravailAFaire;
  const TypeXmlEtatNoeud Etat = EtatDe(Lecteur, X);
  Cardinal Ordre = 0;
  AnnulerSinon(CardinalVerifie(Ordre, X, u"Ordre", COrdreMax), EstContenu ? u"Erreur ordre du contenu" : u"Erreur ordre du taf");
  String Titre, Descriptif;
  Lecteur.GetLibelle(Titre, X, u"");
  // Order and title are tested before the state is looked at, so a deletion must carry them too.
  AnnulerSinon(!Titre.empty(), EstContenu ? u"Erreur titre du contenu" : u"Erreur titre du taf");
  U.GetString(Descriptif, X, u"Descriptif");
  Cardinal Categorie = 0;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
  if (EstContenu)
    Categorie = NumeroVerifie(*FXmlDonnee->FCategorieCahierDeTexte, X, u"Categorie", false, true);
  else
    AnnulerSinon(U.GetGenreEnum(GenreTAF, X, u"GenreTAF"), u"Erreur genre du taf");
  Cardinal N = 0;
  // A new element has no links to check; its folder has already been created or matched to the
  // progression by TraiterDossiers.
  if (Etat != XmlEtatNoeud_Creation) {
    N = NumeroOuAnnulation(Lecteur, X, u"", EstContenu ? u"Erreur numero article contenu" : u"Erreur numero article taf");
    VerifierElementDuProfesseur(C, Genre, N);
  }
  const auto& Liens = *FBaseXi->Table<TXiRelationDossierProgressionElement>();
  // The element's order in the folder, then its title (a modification), text and category.
  const auto Completer = [&](bool AvecTitre) {
    // Needs the link to this folder to exist, so it must run after the creation or the move.
    // Without a link it reports failure, and after a first refused call the remaining ones are not
    // made.
    const Cardinal Lien = Liens.ChercherRelation(ADossier, Genre, N);
    bool Fait = Lien != 0 && AppelGarde(&GetServiceRelationDossierProgressionElement,
                                        [&](IServiceRelationDossierProgressionElement& S) {
                                          S.ModifierOrdre(Lien, static_cast<Integer>(Ordre), true);
                                        });
    if (EstContenu) {
      // A creation has already passed the title to the service, so it is set again only for a
      // modification.
      Fait = Fait && (!AvecTitre || AppelGarde(&GetServiceContenuDeCours,
                                               [&](IServiceContenuDeCours& S) { S.ModifierTitre(N, Titre); }));
      Fait = Fait && AppelGarde(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S) { S.ModifierLibelle(N, Descriptif); });
      Fait = Fait && AppelGarde(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S) { S.ModifierCategorie(N, Categorie); });
    } else {
      Fait = Fait && (!AvecTitre || AppelGarde(&GetServiceTravailAFaire,
                                               [&](IServiceTravailAFaire& S) { S.ModifierTitre(N, Titre); }));
      Fait = Fait && AppelGarde(&GetServiceTravailAFaire, [&](IServiceTravailAFaire& S) { S.ModifierLibelle(N, Descriptif); });
    }
    return Fait;
  };
  switch (Etat) {
    case XmlEtatNoeud_Creation: {
      bool Fait = EstContenu ? AppelGardeCreation<TXiContenuDeCours>(&GetServiceContenuDeCours,
                                                                     [&](IServiceContenuDeCours& S, Cardinal& Cree) {
                                                                       S.CreerDeDossierProgression(ADossier, Titre, Cree);
                                                                       N = Cree;
                                                                     })
                             : AppelGardeCreation<TXiTravailAFaire>(&GetServiceTravailAFaire,
                                                                    [&](IServiceTravailAFaire& S, Cardinal& Cree) {
                                                                      S.CreerDeDossierProgression(ADossier, GenreTAF, Titre,
                                                                                                  Cree);
                                                                      N = Cree;
                                                                    });
      // Completer works on N, which the creation has just set, hence the short-circuit order.
      AnnulerSinon(Fait && Completer(false), u"Erreur creation contenu");
      Lecteur.RemplacerNumerosVirtuelsDeNumeroDeNoeud(C.Parametres.Noeud, N, X, u"");
      break;
    }
    case XmlEtatNoeud_Modification: {
      // A content moved from its only folder keeps its link, moved here.
      bool Fait = true;
      // The element isn't in this folder yet, so it is being moved. With a single link, say to
      // folder 3, that link is pointed at this one. With several, nothing tells which to move and
      // the change is cancelled.
      if (Liens.ChercherRelation(ADossier, Genre, N) == 0) {
        const TCardinalDynArray Siens = Liens.NumerosRelationsDeElement(N, Genre);
        Fait = Siens.size() == 1 &&
               AppelGarde(&GetServiceRelationDossierProgressionElement, [&](IServiceRelationDossierProgressionElement& S) {
                 S.ChangerNumeroDossierProgression(Siens.front(), ADossier);
               });
      }
      AnnulerSinon(Fait && Completer(true), u"Erreur modification contenu");
      break;
    }
    // Deletes the element itself and not just its link to this folder, then returns because
    // nothing is left to attach documents or courses to.
    case XmlEtatNoeud_Suppression: {
      const bool Fait =
          EstContenu ? AppelGarde(&GetServiceContenuDeCours, [&](IServiceContenuDeCours& S) { S.Supprimer(N, true); })
                     : AppelGarde(&GetServiceTravailAFaire, [&](IServiceTravailAFaire& S) { S.Supprimer(N, true); });
      AnnulerSinon(Fait, EstContenu ? u"Erreur suppression contenu" : u"Erreur suppression taf");
      return;
    }
    // An unchanged element ends here, so documents or courses listed under it are not treated.
    default: return;
  }
  // Tells the document step which folder and progression the attachments belong to.
  TypeClasseurEdition Classeur{};
  Classeur.Genre = GCE_Progression;
  Classeur.NumeroClasseur = ADossier;
  Classeur.ProgressionDOS = C.Progression;
  TraiterDocumentsJoints(C.Parametres, X, Genre, N, Classeur);
  // Runs once N is the stored number, for a new element as for a changed one.
  AffecterAuxCours(C, X, Genre, N);
}

// Assigns the element to the courses listed under it, for the week of each date given. Entries
// that can't be placed are skipped, while a refused assignment cancels the progression.
void TSaisieHttpCDTProgression::AffecterAuxCours(const TypeContexte& C, const TNoeudXml& X, TypeGenreElementCDT AGenre,
                                                 Cardinal ANumero) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TNoeudXml Liste;
  if (!U.GetNoeud(Liste, X, u"listeCoursAffectes")) return;
  const auto& Annee = *FBaseXi->Parametres<TParametresAnnee>();
  for (const TNoeudXml& Y : ElementsVerifies(Liste, u"Cours")) {
    const Cardinal Cours = NumeroVerifie(*FXmlDonnee->FCours, Y, u"");
    TDateTime Date = 0;
    // A missing course or an unreadable date drops this entry only; the next ones are still
    // treated.
    if (Cours == 0 || !U.GetDateTime(Date, Y, u"date", true)) continue;
    Boolean DansAnnee = false;
    const Integer Semaine = Annee.NumeroSemaineDeDate(Date, DansAnnee);
    // A date outside the school year has no usable week, so the entry is dropped before the course
    // is checked.
    if (!DansAnnee || Semaine <= 0) continue;
    VerifierProfesseurDuCours(C.Saisie, Cours);
    TypeCoursDomaine Affectation;
    Affectation.Cours = {Cours};
    Affectation.Domaines.resize(1);
    // The domain holds a single week: a date in week 12 assigns the element to the course for week
    // 12 alone.
    Affectation.Domaines[0].Inclure(Semaine);
    const Cardinal Professeur = C.Parametres.NumeroUtilisateur;
    const bool Fait =
        AGenre == tGECDT_ContenuDeCours
            ? AppelGarde(&GetServiceContenuDeCours,
                         [&](IServiceContenuDeCours& S) {
                           // The content service takes a list of course and domain pairs, so the
                           // single pair is wrapped; the homework service takes it as it is.
                           S.AffecterAuCoursEtDomaine(Professeur, ANumero, tOTC_Titre, TTableauCoursDomaine{Affectation});
                         })
            : AppelGarde(&GetServiceTravailAFaire,
                         [&](IServiceTravailAFaire& S) { S.AffecterAuCoursEtDomaine(Professeur, ANumero, Affectation); });
    AnnulerSinon(Fait, u"ECHEC Affectation des cours");
  }
}

}  // namespace qv
