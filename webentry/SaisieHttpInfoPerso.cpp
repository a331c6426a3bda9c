/*
 * Saves the contact details and mailing choices that a user edits on his own account.
 * TraiterSaisie picks one method from the space, and that method reads each field by name and
 * writes it by its own guarded call if it was sent. Fields are therefore independent: leaving one
 * out keeps its stored value. Parents are further limited by the publication settings, and for a
 * company's tutor the function may be created before it is assigned.
 */
#include "webentry/SaisieHttpInfoPerso.h"

#include "core/base/ShortString.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/ServiceFonctionEntreprise.interface.h"
#include "school/services/people/AppelsGardesBaseCourante.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {

// The text or flag ANom under ARacine handed to AAppliquer when it is there.
template <class F>
void SiTexte(const TXmlUtilitaireProduit& U, const TNoeudXml& ARacine, StringView ANom, F&& AAppliquer) {
  // AAppliquer runs at once, inside this call, so the callers' lambdas can capture their locals by
  // reference.
  String T;
  if (U.GetString(T, ARacine, ANom)) AAppliquer(T);
}
// Presence is decided by GetBoolean's return and not by B, so a false that was sent is applied
// while a missing flag is left alone.
template <class F>
void SiBooleen(const TXmlUtilitaireProduit& U, const TNoeudXml& ARacine, StringView ANom, F&& AAppliquer) {
  Boolean B = false;
  if (U.GetBoolean(B, ARacine, ANom)) AAppliquer(B);
}

// A tutor's telephone number as it is kept: in the ANSI code page, its first 20 characters.
String NumeroCourt(StringView ATexte) { return TShortString<20>(ATexte).VersString(); }

// Whether the staff member's function lets him choose the parents' mailings.
bool FonctionAvecInfosParent(const TBaseXiVlt& ABase, Cardinal APersonnel) {
  TypePersonnel Personnel{};
  TypeFonctionPersonnel Fonction{};
  // The order of the two reads matters: the second uses the NumeroFonction filled in by the first.
  // A staff member or a function that cannot be found counts as not entitled.
  if (!ABase.Table<TXiPersonnel>()->LireSiExiste(APersonnel, Personnel) ||
      !ABase.Table<TXiFonctionPersonnel>()->LireSiExiste(Personnel.NumeroFonction, Fonction))
    return false;
  switch (Fonction.GenreFonction) {
    case FP_Direction:
    case FP_VieScolaire:
    case FP_Administratif:
    case FP_Autre: return true;
    default: return false;
  }
}

}  // namespace

// The user's number has a meaning only together with the space, which tells whether it designates
// a staff member, a teacher, a parent or a tutor. Each branch must therefore lead to the method
// that writes to the matching service.
void TSaisieHttpInfoPerso::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  switch (P.GenreEspace) {
    case Espace_Etablissement: TraiterPersonnel(P.NoeudParametres, P.NumeroUtilisateur); break;
    case Espace_Professeur: TraiterProfesseur(P.NoeudParametres, P.NumeroUtilisateur); break;
    case Espace_Parent: TraiterResponsable(P.NoeudParametres, P.NumeroUtilisateur); break;
    case Espace_Entreprise: TraiterMaitreDeStage(P.NoeudParametres, P.NumeroUtilisateur); break;
    // The condition is always false, so a space without personal details to edit ends in an error
    // instead of being ignored.
    default: VerifierXml(false, u"Erreur espace");
  }
}

void TSaisieHttpInfoPerso::TraiterPersonnel(const TNoeudXml& R, Cardinal N) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  SiTexte(U, R, u"EMail", [&](const String& T) { ModifierEmailPersonnel(N, T); });
  SiTexte(U, R, u"TelephonePortable", [&](const String& T) { ModifierTelephonePortablePersonnel(N, T); });
  SiTexte(U, R, u"IndicatifTel", [&](const String& T) {
    AppelGarde(&GetServicePersonnel, [&](IServicePersonnel& S) { S.ModifierIndicatif(N, T); });
  });
  SiBooleen(U, R, u"SMSAutorise", [&](Boolean B) { ModifierAvecSMSPersonnel(N, B); });
  SiBooleen(U, R, u"EMailAutorise", [&](Boolean B) { ModifierAccepteEmailPersonnel(N, B); });
  SiBooleen(U, R, u"EMailEtablissementAutorise", [&](Boolean B) { ModifierDestinataireInfosGeneralesPersonnel(N, B); });
  // For other functions the flag is passed over without an error, and the fields after it are
  // still handled.
  if (FonctionAvecInfosParent(*FBaseXi, N))
    SiBooleen(U, R, u"EMailParentAutorise", [&](Boolean B) { ModifierDestinataireInfosParentPersonnel(N, B); });
  SiBooleen(U, R, u"CourrierPapierAutorise", [&](Boolean B) { ModifierAccepteCourrierPersonnel(N, B); });
}

void TSaisieHttpInfoPerso::TraiterProfesseur(const TNoeudXml& R, Cardinal N) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  // Wraps the guarded call and drops its outcome, so a refused field does not stop the following
  // ones.
  const auto Appel = [](auto AOperation) { AppelGarde(&GetServiceProfesseur, AOperation); };
  SiTexte(U, R, u"EMail", [&](const String& T) { Appel([&](IServiceProfesseur& S) { S.ModifierEmail(N, T, true); }); });
  SiTexte(U, R, u"TelephonePortable",
          [&](const String& T) { Appel([&](IServiceProfesseur& S) { S.ModifierTelephonePortable(N, T); }); });
  SiTexte(U, R, u"IndicatifTel", [&](const String& T) { Appel([&](IServiceProfesseur& S) { S.ModifierIndicatif(N, T); }); });
  SiBooleen(U, R, u"SMSAutorise", [&](Boolean B) { Appel([&](IServiceProfesseur& S) { S.ModifierAccepteSMS(N, B); }); });
  SiBooleen(U, R, u"EMailAutorise",
            [&](Boolean B) { Appel([&](IServiceProfesseur& S) { S.ModifierAccepteEmail(N, B); }); });
  SiBooleen(U, R, u"EMailEtablissementAutorise",
            [&](Boolean B) { Appel([&](IServiceProfesseur& S) { S.ModifierDestinataireInfosGenerales(N, B); }); });
  // Unlike the staff version, this choice does not depend on the user's function.
  SiBooleen(U, R, u"EMailParentAutorise",
            [&](Boolean B) { Appel([&](IServiceProfesseur& S) { S.ModifierDestinataireInfosParent(N, B); }); });
  SiBooleen(U, R, u"CourrierPapierAutorise",
            [&](Boolean B) { Appel([&](IServiceProfesseur& S) { S.ModifierAccepteCourrier(N, B); }); });
}

void TSaisieHttpInfoPerso::TraiterResponsable(const TNoeudXml& R, Cardinal N) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const auto* Publication = FBaseXi->Table<TXiPublicationSurInternet>();
  const auto Appel = [](auto AOperation) { AppelGarde(&GetServiceResponsable, AOperation); };
  // Two separate settings open the two halves of this method. With only this one on, the contact
  // details are saved and everything after the next test is ignored; with only the other, the
  // reverse. Neither case raises an error.
  if (Publication->AutoriserSaisieCoordonnees()) {
    SiTexte(U, R, u"EMail", [&](const String& T) { Appel([&](IServiceResponsable& S) { S.ModifierEmail(N, T, true); }); });
    SiTexte(U, R, u"TelephonePortable",
            [&](const String& T) { Appel([&](IServiceResponsable& S) { S.ModifierTelephonePortable(N, T); }); });
    SiTexte(U, R, u"IndicatifTel",
            [&](const String& T) { Appel([&](IServiceResponsable& S) { S.ModifierIndicatif(N, T); }); });
  }
  // This return also skips the Eleve nodes below, so code that does not depend on this setting has
  // to stand above it.
  if (!Publication->AutoriserSaisieAutorisations()) return;
  SiBooleen(U, R, u"EMailAutorise",
            [&](Boolean B) { Appel([&](IServiceResponsable& S) { S.ModifierAutorisationEmail(N, B); }); });
  SiBooleen(U, R, u"SMSAutorise", [&](Boolean B) { Appel([&](IServiceResponsable& S) { S.ModifierAutorisationSMS(N, B); }); });
  SiBooleen(U, R, u"CourrierPapierAutorise",
            [&](Boolean B) { Appel([&](IServiceResponsable& S) { S.ModifierAutorisationCourrierPapier(N, B); }); });
  SiBooleen(U, R, u"EstDestinataireInfosGenerales",
            [&](Boolean B) { Appel([&](IServiceResponsable& S) { S.ModifierDestinataireInfosGenerales(N, B); }); });
  const auto& Relations = *FBaseXi->Table<TXiRelationEleveResponsable>();
  for (const TNoeudXml& E : ElementsVerifies(R, u"Eleve")) {
    // The pair of pupil and parent gives the row to change, which limits a parent to pupils he is
    // linked to. If parent 30 has relation 120 with pupil 8 and none with pupil 9, the flags for 8
    // go to row 120 and the node for 9 is skipped.
    const Cardinal Relation = Relations.GetNumeroRelation(NumeroVerifie(*FXmlDonnee->FEleve, E, u""), N);
    if (Relation == 0 || !Relations.ArticleExiste(Relation)) continue;
    const auto Lien = [&](auto AOperation) { AppelGarde(&GetServiceRelationEleveResponsable, AOperation); };
    // Read under E and not R: these choices belong to the relation, so a parent can receive the
    // reports of one child and not those of another.
    SiBooleen(U, E, u"EstDestinataireBulletin", [&](Boolean B) {
      Lien([&](IServiceRelationEleveResponsable& S) { S.ModifierDestinataireBulletin(Relation, B); });
    });
    SiBooleen(U, E, u"EstDestinataireInfosEleve", [&](Boolean B) {
      Lien([&](IServiceRelationEleveResponsable& S) { S.ModifierDestinataireInfosEleve(Relation, B); });
    });
    SiBooleen(U, E, u"EstDestinataireInfosProfesseur", [&](Boolean B) {
      Lien([&](IServiceRelationEleveResponsable& S) { S.ModifierDestinataireInfosProfesseur(Relation, B); });
    });
  }
}

void TSaisieHttpInfoPerso::TraiterMaitreDeStage(const TNoeudXml& R, Cardinal N) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TXmlUtilitaireXiVlt& Fonctions = *FXmlDonnee->FFonctionEntreprise;
  SiTexte(U, R, u"EMail", [&](const String& T) { ModifierEmailMaitreDeStage(N, T); });
  // The three telephone and fax numbers are shortened before they are stored, so a text of 24
  // characters loses its last 4. IndicatifTel is passed on whole.
  SiTexte(U, R, u"TelephonePortable", [&](const String& T) { ModifierTelPortMaitreDeStage(N, NumeroCourt(T)); });
  SiTexte(U, R, u"IndicatifTel", [&](const String& T) { ModifierIndicatifMaitreDeStage(N, T); });
  SiTexte(U, R, u"Fax", [&](const String& T) { ModifierNumeroFaxMaitreDeStage(N, NumeroCourt(T)); });
  SiTexte(U, R, u"TelephoneFixe", [&](const String& T) { ModifierTelFixeMaitreDeStage(N, NumeroCourt(T)); });

  // The function named, else the one of its label, which ListeFonctions may make first.
  Cardinal Fonction = NumeroVerifie(Fonctions, R, u"Fonction");
  String Libelle;
  // The label is only needed when no number was given, and it is looked up after the list below
  // has been handled.
  if (Fonction == 0) Fonctions.GetLibelle(Libelle, R, u"Fonction");
  TNoeudXml Liste;
  if (U.GetNoeud(Liste, R, u"ListeFonctions"))
    for (const TNoeudXml& F : ElementsVerifies(Liste, u"Fonction")) {
      TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
      Fonctions.GetEtat(Etat, F, u"");
      // The list may also hold functions in other states; these are passed over, and only new ones
      // are created.
      if (Etat != XmlEtatNoeud_Creation) continue;
      String Nom;
      Fonctions.GetLibelle(Nom, F, u"");
      AppelGardeCreation<TXiFonctionEntreprise>(&GetServiceFonctionEntreprise,
                                                [&](IServiceFonctionEntreprise& S, Cardinal& C) { S.Creer(Nom, C); });
    }
  // Has to follow the loop so that a function created by this same request is found. When Fonction
  // has a label but no number and the list marks that label as new, the loop creates it and this
  // lookup returns its number. The outcome of the creation is not tested, so the lookup by name
  // decides alone.
  if (Fonction == 0) Fonction = FBaseXi->Table<TXiFonctionEntreprise>()->GetNumeroParNom(Libelle);
  // Unlike the fields around it, the function is written on every request, with whatever number
  // the steps above produced.
  ModifierFonctionEntrepriseMaitreDeStage(N, Fonction);
  SiBooleen(U, R, u"EMailAutorise", [&](Boolean B) { ModifierDestMailMaitreDeStage(N, B); });
}

}  // namespace qv
