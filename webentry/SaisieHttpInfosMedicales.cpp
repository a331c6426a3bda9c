/*
 * Writes a pupil's medical file in three stages: the right to it is checked, the whole request is
 * read, then the changes are made, each through its own guarded service call. The doctor's name
 * goes first among the writes, since it is what a new file is made with and the later calls need
 * the file's number. The links to allergies and restrictions are then brought into line, one by
 * one, with the flags read.
 */
#include "webentry/SaisieHttpInfosMedicales.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "users/VltDroitFonctionnel.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {

// Whether the staff member's group of the users base holds the right of the pupils' infirmary
// files.
bool PersonnelDeLInfirmerie(const TBaseXiVlt& ABase, Cardinal APersonnel) {
  TypePersonnel Personnel{};
  TypeCopieUtilisateur Copie{};
  TypeCopieGroupeUtilisateur Groupe{};
  // Each read supplies the number the next one needs, from the staff member to his user copy, then
  // to the group copy, so the order of the tests cannot change. A missing record, or a group copy
  // with no original number, gives no right.
  if (!ABase.Table<TXiPersonnel>()->LireSiExiste(APersonnel, Personnel) ||
      !ABase.Table<TXiCopieUtilisateur>()->LireSiExiste(Personnel.NumeroCopieUtilisateur, Copie) ||
      !ABase.Table<TXiCopieGroupeUtilisateur>()->LireSiExiste(Copie.NumeroCopieGroupe, Groupe) ||
      Groupe.NumeroOriginal == 0)
    return false;
  // Rights that cannot be read count as not held: the exception ends here and the caller refuses
  // access.
  try {
    return LireDroitsFonctionnelsGroupe(Groupe.NumeroOriginal).AccesDossierEleveInfirmerie;
  } catch (const std::exception&) {
    return false;
  }
}

// The link of the file and the information, 0 when either is 0 or there is none.
Cardinal LienDossierInfo(const TXiRelationDossierInfoMedical& ALiens, Cardinal ADossier, Cardinal AInfo) {
  if (ADossier == 0 || AInfo == 0) return 0;
  TypeRelationDossierInfoMedical Cle{};
  Cle.NumeroDossierMedical = ADossier;
  Cle.NumeroInfoMedicale = AInfo;
  return ALiens.NumeroDeCle(ALiens.FIndexDossierInfo, Cle);
}

}  // namespace

void TSaisieHttpInfosMedicales::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TNoeudXml& Racine = P.NoeudParametres;
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, Racine, u"Eleve");
  if (Eleve == 0) return;
  if (P.GenreEspace == Espace_Etablissement) {
    // The kind of user is tested first, because NumeroUtilisateur may be looked up in the staff
    // table only when it is a staff member's number.
    if (P.GenreUtilisateur != HttpRessource_Personnel || !PersonnelDeLInfirmerie(*FBaseXi, P.NumeroUtilisateur))
      LeverDroitsInsuffisants();
  } else {
    VerifierEleveDuMembre(P, Eleve);
  }
  // What is read before anything is written: a hostile element refuses the whole request.
  String Nom, Telephone, Commentaire;
  U.GetString(Nom, Racine, u"NomMedecin");
  U.GetString(Telephone, Racine, u"TelephoneMedecin");
  U.GetString(Commentaire, Racine, u"Commentaire");
  // Both lists share one vector, as a link is found by file and information alone, whichever list
  // named it.
  std::vector<std::pair<Cardinal, Boolean>> Infos;
  const std::pair<const char16_t*, const char16_t*> Listes[] = {{u"Allergies", u"Allergie"}, {u"Restrictions", u"Restriction"}};
  for (const auto& [Liste, Element] : Listes) {
    TNoeudXml Noeud;
    if (!U.GetNoeud(Noeud, Racine, Liste)) continue;
    for (const TNoeudXml& I : ElementsVerifies(Noeud, Element)) {
      Boolean Actif = false;
      U.GetBoolean(Actif, I, u"Actif");
      Infos.emplace_back(NumeroVerifie(*FXmlDonnee->FInfoMedicale, I, u""), Actif);
    }
  }

  TypeEleve Fiche{};
  FBaseXi->Table<TXiEleve>()->LireSiExiste(Eleve, Fiche);
  Cardinal Dossier = Fiche.NumeroDossierMedical;
  const auto Dossiers = [](auto AOperation) { return AppelGarde(&GetServiceDossierMedical, AOperation); };
  if (Dossier != 0) {
    Dossiers([&](IServiceDossierMedical& S) { S.ModifierNomMedecin(Dossier, Nom); });
  } else {
    // Cree carries the new number out of the operation. Dossier takes it only when the guarded
    // creation succeeds, and otherwise stays 0.
    Cardinal Cree = 0;
    if (AppelGardeCreation<TXiDossierMedical>(&GetServiceDossierMedical, [&](IServiceDossierMedical& S, Cardinal& N) {
          S.Creer(Nom, N);
          Cree = N;
        })) {
      Dossier = Cree;
      // Without this the pupil's record would still hold 0, and his next entry would make a second
      // file.
      AppelGarde(&GetServiceEleve, [&](IServiceEleve& S) { S.ModifierDossierMedical(Eleve, Dossier); });
    }
  }
  if (Dossier == 0) return;
  Dossiers([&](IServiceDossierMedical& S) { S.ModifierTelephoneMedecin(Dossier, Telephone); });
  Dossiers([&](IServiceDossierMedical& S) { S.ModifierCommentaireParent(Dossier, Commentaire); });
  const auto& Liens = *FBaseXi->Table<TXiRelationDossierInfoMedical>();
  const auto AppelLien = [](auto AOperation) { AppelGarde(&GetServiceRelationDossierInfoMedical, AOperation); };
  // The link is looked up afresh for each element, so an information listed twice is judged on
  // what the first pass left: active twice, it is linked once, the second pass finding the link.
  for (const auto& Element : Infos) {
    const Cardinal Info = Element.first;
    const Boolean Actif = Element.second;
    if (const Cardinal Lien = LienDossierInfo(Liens, Dossier, Info); Lien != 0 && !Actif)
      AppelLien([&](IServiceRelationDossierInfoMedical& S) { S.Supprimer(Lien); });
    // LienDossierInfo gives 0 for an information 0 as well as for a missing link, so Info is
    // tested by itself to avoid linking the file to nothing.
    if (Actif && Info != 0 && LienDossierInfo(Liens, Dossier, Info) == 0)
      AppelLien([&](IServiceRelationDossierInfoMedical& S) {
        Cardinal Cree = 0;
        S.Creer(Dossier, Info, Cree);
      });
  }
}

}  // namespace qv
