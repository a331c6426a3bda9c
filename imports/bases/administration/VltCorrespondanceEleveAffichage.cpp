/*
 * Prepares the texts and rows of the pupil-matching screen and passes the user's decisions on to
 * the import. The texts depend on the import source, and each row sets an imported pupil against
 * the candidate found in the base. Display is left to the AMontrer callback:
 * AfficherCorrespondancesEleves calls it, then acts on its answer. The correspondence object holds
 * the pairs throughout; the row function only reads it, and its association is what gets handed
 * over once the callback has returned.
 */
#include "imports/bases/administration/VltCorrespondanceEleveAffichage.h"

#include "core/base/DateHeure.h"
#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

// SCorrespondanceConfirmez and SCorrespondanceMettreNon are shared by the SCONET, text file and
// KRT update-only notices, so rewording either changes all three. The other numbered messages
// belong to one source, and their final digit is the message's place in the notice.
QV_RESOURCESTRING(SCorrespondanceEleveConception, u"Mise en correspondance des élèves")
QV_RESOURCESTRING(SCorrespondanceMiseAJourEleves, u"Mise à jour des élèves")
QV_RESOURCESTRING(SCorrespondanceImportMiseAJourEleves, u"Import et mise à jour des élèves")
QV_RESOURCESTRING(SCorrespondanceImportNouveauxEleves, u"Import des nouveaux élèves")
QV_RESOURCESTRING(SCorrespondanceTitreSconet, u"TABLEAU DE CORRESPONDANCE DES ÉLÈVES SCONET/VELTRAC")
QV_RESOURCESTRING(SCorrespondanceTitreTexte,
                  u"TABLEAU DE CORRESPONDANCE DES ÉLÈVES PRÉSENTS DANS LE FICHIER TEXTE / VELTRAC")
QV_RESOURCESTRING(SCorrespondanceTitreKrT, u"TABLEAU DE CORRESPONDANCE DES ÉLÈVES KRT/VELTRAC")
QV_RESOURCESTRING(SIdentiteSconet, u"Identité SCONET")
QV_RESOURCESTRING(SIdentiteFichierTexte, u"Identité Fichier texte")
QV_RESOURCESTRING(SIdentiteKrT, u"Identité KRT")
QV_RESOURCESTRING(SCorrespondanceSconet1,
                  u"Des correspondances ont été établies entre des élèves de SCONET et de VELTRAC. Ces élèves ont le même "
                  u"numéro national mais des identités différentes (nom, prénom, date de naissance), ou sont sans numéro "
                  u"national et leurs identités se ressemblent.")
QV_RESOURCESTRING(SCorrespondanceConfirmez,
                  u"Avant de valider, confirmez, en laissant OUI, ou infirmez en mettant NON, chacune des correspondances "
                  u"entre 2 élèves.")
QV_RESOURCESTRING(SCorrespondanceSconet3,
                  u"- S'il s'agit du même élève, laissez OUI dans la colonne O/N, l'identité de l'élève dans SCONET sera "
                  u"reportée dans VELTRAC")
QV_RESOURCESTRING(SCorrespondanceMettreNon, u"- Sinon, mettez NON d'un double clic.")
QV_RESOURCESTRING(SCorrespondanceTexte1,
                  u"Des correspondances ont été établies entre des élèves présents dans le Fichier texte et VELTRAC. Ces "
                  u"élèves ont le même N° National mais des identités différentes (nom, prénom, date naissance), ou sont "
                  u"sans N° National et leurs identités se ressemblent.")
QV_RESOURCESTRING(SCorrespondanceTexte3,
                  u"- S'il s'agit du même élève, laissez OUI dans la colonne O/N, l'identité de l'élève dans le fichier "
                  u"texte sera reportée dans VELTRAC")
QV_RESOURCESTRING(SCorrespondanceKrT1,
                  u"Des élèves avec le même numéro national d'identité ont des informations différentes dans KRT et "
                  u"VELTRAC.")
QV_RESOURCESTRING(SCorrespondanceKrT2,
                  u"Leur liste est présentée ci-dessous, les informations qui diffèrent sont affichées en rouge.")
QV_RESOURCESTRING(SCorrespondanceKrTTous3,
                  u"- Si les élèves en vis à vis correspondent, laissez \"OUI\", l'élève VELTRAC sera mis à jour selon les "
                  u"informations récupérées dans KRT.")
QV_RESOURCESTRING(SCorrespondanceKrTTous4,
                  u"- Sinon, mettez NON d'un double clic dans la colonne O/N, l'élève KRT sera alors crée dans VELTRAC. ")
QV_RESOURCESTRING(SCorrespondanceKrTNouveaux3,
                  u"- Si vous souhaitez reporter dans VELTRAC l'identité de KRT laissez OUI dans la colonne O/N.")
QV_RESOURCESTRING(SCorrespondanceKrTNouveaux4,
                  u"- Sinon, mettez NON d'un double clic, pour que VELTRAC crée un nouvel élève avec le même numéro "
                  u"d'identité.")
QV_RESOURCESTRING(SCorrespondanceKrTMaj1,
                  u"La mise à jour des données administratives de certains élèves n'a pas été faite car l'identité (Nom + "
                  u"Prénom + Date de naissance) de l'élève dans KRT est différente de celle de l'élève qui a le même "
                  u"numéro national d'identité.")
QV_RESOURCESTRING(SCorrespondanceKrTMaj3,
                  u"- S'il s'agit du même élève, laissez OUI dans la colonne O/N, l'identité de l'élève dans KRT sera "
                  u"reportée dans VELTRAC")

const char16_t* const CTitresColonnesCorrespondanceEleve[CNombreColonnesCorrespondanceEleve] = {
    u"N° national", u"Nom", u"Prénoms", u"naiss.", u"O/N", u"Nom", u"Prénoms", u"naiss."};

TTextesCorrespondanceEleve TextesCorrespondanceEleve(TypeImport AGenre, const TypeSetDonneeImportKRT& AInfos) {
  TTextesCorrespondanceEleve T;
  // This caption remains for a source not handled below, and for a KRT import with neither pupil
  // choice; the assignments in the cases replace the whole structure, caption included.
  T.Caption = Texte(SCorrespondanceEleveConception);
  switch (AGenre) {
    case tiSconet:
      // The values fill the fields in their declaration order, so swapping two text fields of the
      // structure would shift the texts without a compile error. The final flag is left out here;
      // only the two KRT cases with new pupils set it to true.
      T = {Texte(SCorrespondanceMiseAJourEleves), Texte(SCorrespondanceTitreSconet), Texte(SIdentiteSconet),
           Texte(SCorrespondanceSconet1), Texte(SCorrespondanceConfirmez), Texte(SCorrespondanceSconet3),
           Texte(SCorrespondanceMettreNon)};
      break;
    case tiAscii:
      T = {Texte(SCorrespondanceImportMiseAJourEleves), Texte(SCorrespondanceTitreTexte), Texte(SIdentiteFichierTexte),
           Texte(SCorrespondanceTexte1), Texte(SCorrespondanceConfirmez), Texte(SCorrespondanceTexte3),
           Texte(SCorrespondanceMettreNon)};
      break;
    case tiKRT: {
      const bool Nouveaux = AInfos.Contient(I_KRT_Eleve), MisAJour = AInfos.Contient(I_KRT_MAJEleve);
      // The combined case must be tested first, because Nouveaux alone is true there as well and
      // would select the texts for new pupils only.
      if (Nouveaux && MisAJour)
        T = {Texte(SCorrespondanceImportMiseAJourEleves), Texte(SCorrespondanceTitreKrT), Texte(SIdentiteKrT),
             Texte(SCorrespondanceKrT1), Texte(SCorrespondanceKrT2), Texte(SCorrespondanceKrTTous3),
             Texte(SCorrespondanceKrTTous4), true};
      else if (Nouveaux)
        T = {Texte(SCorrespondanceImportNouveauxEleves), Texte(SCorrespondanceTitreKrT), Texte(SIdentiteKrT),
             Texte(SCorrespondanceKrT1), Texte(SCorrespondanceKrT2), Texte(SCorrespondanceKrTNouveaux3),
             Texte(SCorrespondanceKrTNouveaux4), true};
      else if (MisAJour)
        T = {Texte(SCorrespondanceMiseAJourEleves), Texte(SCorrespondanceTitreKrT), Texte(SIdentiteKrT),
             Texte(SCorrespondanceKrTMaj1), Texte(SCorrespondanceConfirmez), Texte(SCorrespondanceKrTMaj3),
             Texte(SCorrespondanceMettreNon)};
      break;
    }
  }
  return T;
}

TLigneCorrespondanceEleveAffichee LigneCorrespondanceEleve(const TUtilitaireCorrespondanceEleve& ACorrespondance,
                                                           const TBaseXiVlt* ABase, Integer ALigne) {
  TLigneCorrespondanceEleveAffichee L;
  const Cardinal Ligne = static_cast<Cardinal>(ALigne + 1);
  const TypeCorrespondanceEleve C = ACorrespondance.ContenuDeLigne(Ligne);
  L.Correspond = C.Correspond;
  // Zero stands for "no date" and gives an empty cell instead of a meaningless day.
  const auto Date = [](TDateTime ADate) { return ADate == 0 ? String() : TexteDateJJMMAAAA(ADate); };
  // Cells follow the column titles: 1 to 3 hold the imported identity and 5 to 7 the base's. Cell
  // 4, the O/N column, gets no text here; the answer travels in L.Correspond.
  L.Cellules[1].Texte = C.NomEleveImport;
  L.Cellules[2].Texte = C.PrenomEleveImport;
  L.Cellules[3].Texte = Date(C.DateNaisEleveImport);
  const TXiEleve* Eleves = ABase ? ABase->Table<TXiEleve>() : nullptr;
  TypeEleve E{};
  const Cardinal Candidat = ACorrespondance.NumeroEleveVLTDeLigne(Ligne);
  // The order of the tests matters: without a base, or with candidate number 0, the table is not
  // read. E holds a pupil only when this comes out true.
  L.CandidatExiste = Eleves && Candidat != 0 && Eleves->LireSiExiste(Candidat, E);
  // Without a candidate the row keeps only the imported identity: there is nothing to compare, so
  // no red is set and the base's cells stay empty.
  if (!L.CandidatExiste) return L;
  // Exact comparisons: case and accents count.
  const bool NomDiffere = E.Nom != C.NomEleveImport, PrenomDiffere = E.Prenom != C.PrenomEleveImport,
             NaissDiffere = E.InfoNaissance.Date != C.DateNaisEleveImport;
  // The national number is the one of the base's pupil, although its column stands next to the
  // imported identity, so it too is blank when there is no candidate.
  L.Cellules[0].Texte = E.NumeroNational;
  // Both cells of a differing pair are marked, so the eye finds the difference on either side:
  // "Zoé" against "Zoe" turns cells 2 and 6 red and leaves the others alone.
  L.Cellules[1].Rouge = L.Cellules[5].Rouge = NomDiffere;
  L.Cellules[2].Rouge = L.Cellules[6].Rouge = PrenomDiffere;
  L.Cellules[3].Rouge = L.Cellules[7].Rouge = NaissDiffere;
  L.Cellules[5].Texte = E.Nom;
  L.Cellules[6].Texte = E.Prenom;
  L.Cellules[7].Texte = Date(E.InfoNaissance.Date);
  return L;
}

// AfficherCorrespondancesEleves does not call this itself; it reads the association as it stands
// when the callback returns.
void ValiderCorrespondancesEleves(TUtilitaireCorrespondanceEleve& ACorrespondance) { ACorrespondance.Valider(); }

bool AfficherCorrespondancesEleves(TUtilitaireCorrespondanceEleve& ACorrespondance,
                                   TAssociationCardinalCardinal* AAssociation, TImportDataEleves* ADonnees,
                                   const std::function<bool()>& AMontrer) {
  // An empty callback counts as a refusal, so nothing is written to ADonnees.
  const bool Valide = AMontrer && AMontrer();
  // The caller's association is replaced even when the user cancels, and its previous content is
  // lost. The caller must therefore check the returned value before using the pairs as confirmed.
  if (AAssociation) {
    AAssociation->Vider();
    AAssociation->Assigner(ACorrespondance.AssociationCorrespondanceEleve());
  }
  // The import data change only after a confirmation and when there is at least one pair;
  // otherwise they are neither modified nor saved.
  if (Valide && ADonnees && ACorrespondance.NombreCorrespondanceEleve() > 0) {
    // Walked in key order on a copy (the walk moves a cursor).
    TAssociationCardinalCardinal A(0, false);
    A.Assigner(ACorrespondance.AssociationCorrespondanceEleve());
    Cardinal Clef = 0;
    // Clef carries the current key into ClefSuivante and the next one out, so the body must not
    // change it. The loop ends when either call returns false.
    for (Boolean Encore = A.PremiereClef(Clef); Encore; Encore = A.ClefSuivante(Clef))
      ADonnees->SetCorrespondanceEleve(Clef, A.GetValeur(Clef));
    // One save after the loop covers all the pairs.
    ADonnees->Sauvegarder();
  }
  return Valide;
}

}  // namespace qv
