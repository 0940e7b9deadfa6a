<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AreaPage</name>
    <message>
        <source>Diagram: a circle with its radius r</source>
        <translation>Skizze: ein Kreis mit seinem Radius r</translation>
    </message>
    <message>
        <source>Diagram: a sector of a circle with its angle a degrees and its radius r</source>
        <translation>Skizze: ein Kreisausschnitt mit seinem Winkel a in Grad und seinem Radius r</translation>
    </message>
    <message>
        <source>Diagram: an ellipse with its short diameter a and its long diameter b</source>
        <translation>Skizze: eine Ellipse mit ihrem kleinen Durchmesser a und ihrem großen Durchmesser b</translation>
    </message>
    <message>
        <source>Diagram: a square with its side a</source>
        <translation>Skizze: ein Quadrat mit seiner Seite a</translation>
    </message>
    <message>
        <source>Diagram: a rectangle with its base b and its height h</source>
        <translation>Skizze: ein Rechteck mit seiner Grundseite b und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a parallelogram with its base b and its perpendicular height h</source>
        <translation>Skizze: ein Parallelogramm mit seiner Grundseite b und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a triangle with its base b and its perpendicular height h</source>
        <translation>Skizze: ein Dreieck mit seiner Grundseite b und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a trapezium with its top b1, its bottom b2 and its perpendicular height h</source>
        <translation>Skizze: ein Trapez mit seiner oberen Seite b1, seiner Grundseite b2 und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a rhombus with its diagonals d1 and d2</source>
        <translation>Skizze: eine Raute mit ihren Diagonalen d1 und d2</translation>
    </message>
    <message>
        <source>Diagram: a flat ring with the diameter d1 of its hole and its outer diameter d2</source>
        <translation>Skizze: ein flacher Ring mit dem Durchmesser d1 seines Lochs und seinem äußeren Durchmesser d2</translation>
    </message>
    <message>
        <source>Formula: pi r squared</source>
        <translation>Formel: pi r Quadrat</translation>
    </message>
    <message>
        <source>Formula: a over 360, times pi r squared</source>
        <translation>Formel: a durch 360, mal pi r Quadrat</translation>
    </message>
    <message>
        <source>Formula: pi a b over 4</source>
        <translation>Formel: pi a b durch 4</translation>
    </message>
    <message>
        <source>Formula: a squared</source>
        <translation>Formel: a Quadrat</translation>
    </message>
    <message>
        <source>Formula: b h</source>
        <translation>Formel: b h</translation>
    </message>
    <message>
        <source>Formula: one half b h</source>
        <translation>Formel: ein halb b h</translation>
    </message>
    <message>
        <source>Formula: one half h, times b1 plus b2</source>
        <translation>Formel: ein halb h, mal b1 plus b2</translation>
    </message>
    <message>
        <source>Formula: one half d1 times d2</source>
        <translation>Formel: ein halb d1 mal d2</translation>
    </message>
    <message>
        <source>Formula: one quarter pi, times d2 squared minus d1 squared</source>
        <translation>Formel: ein Viertel pi, mal d2 Quadrat minus d1 Quadrat</translation>
    </message>
    <message>
        <source>Please input the length of the base!</source>
        <translation>Bitte die Länge der Grundseite eingeben!</translation>
    </message>
    <message>
        <source>b = length of base</source>
        <translation>b = Grundseite</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Area of a Circle</source>
        <translation>Flächeninhalt eines Kreises</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = Radius</translation>
    </message>
    <message>
        <source><byte value="xd"/>A closed plane curve every point of which has equaldistant amounts from two or more point from a given fixed point.</source>
        <translation><byte value="xd"/>Die Fläche innerhalb einer geschlossenen ebenen Kurve, deren Punkte alle gleich weit von einem festen Punkt, dem Mittelpunkt, entfernt sind.</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Kreisausschnitt</translation>
    </message>
    <message>
        <source>Area of a Sector</source>
        <translation>Flächeninhalt eines Kreisausschnitts</translation>
    </message>
    <message>
        <source>a = angle of sector</source>
        <translation>a = Winkel in Grad</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A slice of a circle radiating out from its centre.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ein tortenstückförmiges Stück einer Kreisfläche, das von ihrem Mittelpunkt ausgeht.</translation>
    </message>
    <message>
        <source>Please input the angle of the sector!</source>
        <translation>Bitte den Winkel des Kreisausschnitts eingeben!</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Area of an Ellipse</source>
        <translation>Flächeninhalt einer Ellipse</translation>
    </message>
    <message>
        <source>a = short diameter</source>
        <translation>a = kleine Achse</translation>
    </message>
    <message>
        <source>b = long diameter</source>
        <translation>b = große Achse</translation>
    </message>
    <message>
        <source><byte value="xd"/>One description of an ellipse is a squashed,<byte value="xd"/>stretched or otherwise distorted circle.</source>
        <translation><byte value="xd"/>Man kann sich eine Ellipse als einen gestauchten,<byte value="xd"/>gestreckten oder sonst verzerrten Kreis vorstellen.</translation>
    </message>
    <message>
        <source>Please input the minimum diameter!</source>
        <translation>Bitte die kleine Achse eingeben!</translation>
    </message>
    <message>
        <source>Please input the maximum diameter!</source>
        <translation>Bitte die große Achse eingeben!</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Area of a Square</source>
        <translation>Flächeninhalt eines Quadrats</translation>
    </message>
    <message>
        <source><byte value="xd"/>A plane geometric figure having four equal<byte value="xd"/>sides and four right angles.</source>
        <translation><byte value="xd"/>Eine ebene Figur mit vier gleich langen<byte value="xd"/>Seiten und vier rechten Winkeln.</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Area of a Rectangle</source>
        <translation>Flächeninhalt eines Rechtecks</translation>
    </message>
    <message>
        <source><byte value="xd"/>A parallelogram having four right angles and the<byte value="xd"/>opposite sides are the same length.</source>
        <translation><byte value="xd"/>Ein Parallelogramm mit vier rechten Winkeln,<byte value="xd"/>dessen gegenüberliegende Seiten gleich lang sind.</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Area of a Parallelogram</source>
        <translation>Flächeninhalt eines Parallelogramms</translation>
    </message>
    <message>
        <source><byte value="xd"/>A quadrilateral whose opposite<byte value="xd"/>sides are parallel and equal in length.</source>
        <translation><byte value="xd"/>Ein Viereck, dessen gegenüberliegende<byte value="xd"/>Seiten parallel und gleich lang sind.</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Area of a Triangle</source>
        <translation>Flächeninhalt eines Dreiecks</translation>
    </message>
    <message>
        <source>There are several triangles, ie; An Equilateral: All sides are the same length and all the angles are equal. An Isosceles: Two sides are of the same length and two angles are of equal size. A Scalene: All the sides are of different length and all the angles are of different sizes.</source>
        <translation>Es gibt verschiedene Dreiecke, zum Beispiel: Gleichseitig: Alle Seiten sind gleich lang und alle Winkel gleich groß. Gleichschenklig: Zwei Seiten sind gleich lang und zwei Winkel gleich groß. Unregelmäßig: Alle Seiten sind verschieden lang und alle Winkel verschieden groß.</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Area of a Trapezium</source>
        <translation>Flächeninhalt eines Trapezes</translation>
    </message>
    <message>
        <source>b1 = length of top</source>
        <translation>b1 = obere Seite</translation>
    </message>
    <message>
        <source>b2 = length of bottom</source>
        <translation>b2 = Grundseite</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A quadrilateral having two parallel sides of unequal length.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ein Viereck mit zwei parallelen, verschieden langen Seiten.</translation>
    </message>
    <message>
        <source>Please input the length of the top!</source>
        <translation>Bitte die Länge der oberen Seite eingeben!</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Area of a Rhombus</source>
        <translation>Flächeninhalt einer Raute</translation>
    </message>
    <message>
        <source>a = length of d1</source>
        <translation>a = Länge von d1</translation>
    </message>
    <message>
        <source>b = length of d2</source>
        <translation>b = Länge von d2</translation>
    </message>
    <message>
        <source>A four sided figure with all sides of opposite sides parallel and all<byte value="xd"/> sides of equal length. This diagonals bisect each other at right<byte value="xd"/>angles and also bisect the corner angles. As with the Parallelogram,<byte value="xd"/>the rhombus has equally diagonally opposite angles, sometimes known as a diamond.</source>
        <translation>Ein Viereck mit vier gleich langen Seiten; gegenüberliegende Seiten<byte value="xd"/>sind parallel. Die Diagonalen halbieren einander im rechten Winkel<byte value="xd"/>und halbieren auch die Eckwinkel. Wie beim Parallelogramm sind<byte value="xd"/>gegenüberliegende Winkel gleich groß.<byte value="xd"/>Die Raute heißt auch Rhombus.</translation>
    </message>
    <message>
        <source>Please input the length of d1!</source>
        <translation>Bitte die Länge von d1 eingeben!</translation>
    </message>
    <message>
        <source>Please input the length of d2!</source>
        <translation>Bitte die Länge von d2 eingeben!</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Torus</translation>
    </message>
    <message>
        <source>Area of a Torus</source>
        <translation>Flächeninhalt eines Torus</translation>
    </message>
    <message>
        <source><byte value="xd"/>The area of the flat ring that a torus covers when seen<byte value="xd"/>from above, between its hole and its outer edge.</source>
        <translation><byte value="xd"/>Der Flächeninhalt des flachen Rings, den ein Torus von oben<byte value="xd"/>gesehen bedeckt, zwischen Loch und äußerem Rand.</translation>
    </message>
    <message>
        <source>The angle of a sector cannot be more than 360 degrees.</source>
        <translation>Der Winkel eines Kreisausschnitts kann nicht größer als 360 Grad sein.</translation>
    </message>
    <message>
        <source>The short diameter a cannot be longer than the long diameter b.</source>
        <translation>Die kleine Achse a kann nicht länger als die große Achse b sein.</translation>
    </message>
    <message>
        <source>The diameter d1 of the hole must be smaller than the outer diameter d2.</source>
        <translation>Der Durchmesser d1 des Lochs muss kleiner als der äußere Durchmesser d2 sein.</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Diagram: a circle with its radius r drawn from the centre to the edge</source>
        <translation>Skizze: ein Kreis, dessen Radius r vom Mittelpunkt bis zum Rand eingezeichnet ist</translation>
    </message>
    <message>
        <source>Diagram: a circle with an arrow running round its circumference</source>
        <translation>Skizze: ein Kreis mit einem Pfeil, der einmal um den Umfang läuft</translation>
    </message>
    <message>
        <source>Formula: 2 pi r</source>
        <translation>Formel: 2 pi r</translation>
    </message>
    <message>
        <source>Formula: c divided by pi</source>
        <translation>Formel: c geteilt durch pi</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference of a Circle</source>
        <translation>Umfang eines Kreises</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = Radius</translation>
    </message>
    <message>
        <source><byte value="xd"/>A circle is a shape with all points the same distance from its center.The distance around a circle is called its circumference.</source>
        <translation><byte value="xd"/>Ein Kreis ist eine Linie, deren Punkte alle gleich weit von seinem Mittelpunkt entfernt sind. Die Länge dieser Linie heißt Umfang.</translation>
    </message>
    <message>
        <source>Please input the length of the radius!</source>
        <translation>Bitte die Länge des Radius eingeben!</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Diameter of a Circle</source>
        <translation>Durchmesser eines Kreises</translation>
    </message>
    <message>
        <source>c = circumference</source>
        <translation>c = Umfang</translation>
    </message>
    <message>
        <source><byte value="xd"/>The diameter is a straight line passing through<byte value="xd"/>the centre of a circle from one side to the other.</source>
        <translation><byte value="xd"/>Der Durchmesser ist eine Strecke, die durch den<byte value="xd"/>Mittelpunkt eines Kreises von einem Rand zum anderen geht.</translation>
    </message>
    <message>
        <source>Please input the length of the circumference!</source>
        <translation>Bitte den Umfang eingeben!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Überlauf: Die Zahl ist zu groß zum Rechnen</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Capacity</source>
        <translation>Fassungsvermögen</translation>
    </message>
    <message>
        <source>The Answer is :-</source>
        <translation>Das Ergebnis:</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Clear &amp;Input</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Please input the length of the radius!</source>
        <translation>Bitte die Länge des Radius eingeben!</translation>
    </message>
    <message>
        <source>Please input the perpendicular height!</source>
        <translation>Bitte die Höhe eingeben!</translation>
    </message>
    <message>
        <source>Please input the length of the base!</source>
        <translation>Bitte die Länge l eingeben!</translation>
    </message>
    <message>
        <source>Please input the breadth of the base!</source>
        <translation>Bitte die Breite b eingeben!</translation>
    </message>
    <message>
        <source>Please input the length of any side!</source>
        <translation>Bitte die Seitenlänge eingeben!</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = Radius</translation>
    </message>
    <message>
        <source>h = perpendicular height</source>
        <translation>h = Höhe</translation>
    </message>
    <message>
        <source>l = length of base</source>
        <translation>l = Länge</translation>
    </message>
    <message>
        <source>b = breadth of base</source>
        <translation>b = Breite</translation>
    </message>
    <message>
        <source>a = length of any side</source>
        <translation>a = Seitenlänge</translation>
    </message>
    <message>
        <source><byte value="xd"/>A symmetrical block with all side lengths equal<byte value="xd"/>and made up of six square faces.</source>
        <translation><byte value="xd"/>Ein regelmäßiger Körper mit lauter gleich langen Kanten,<byte value="xd"/>begrenzt von sechs Quadraten.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A rectangular-shaped block made up of six rectangular faces.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ein Körper in Form eines Blocks, begrenzt von sechs Rechtecken.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Any geometric shape that has a uniform area of cross-section.</source>
        <translation><byte value="xd"/><byte value="xd"/>Jeder Körper, dessen Querschnitt überall gleich ist.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A solid shape with a flat base and sides meeting at a vertex.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ein Körper mit ebener Grundfläche, dessen Seitenflächen sich in einer Spitze treffen.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A shape with uniform area of cross-section and circular ends.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ein Körper mit überall gleichem Querschnitt und zwei Kreisen als Grund- und Deckfläche.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A perfectly rounded 3-D geometric solid.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ein vollkommen runder geometrischer Körper.</translation>
    </message>
    <message>
        <source>A geometric solid consisting of a plane base bounded by a closed<byte value="xd"/>curve, usually a circle or an ellipse, every point of which is joined to a<byte value="xd"/>fixed point, the vertex, lying outside the plane of the base. A right<byte value="xd"/>circular cone has a vertex perpendicularly above or below the centre<byte value="xd"/>of a circular base.</source>
        <translation>Ein Körper mit einer ebenen Grundfläche, die von einer<byte value="xd"/>geschlossenen Kurve begrenzt wird, meist einem Kreis oder einer<byte value="xd"/>Ellipse. Jeder Punkt der Kurve ist mit der Spitze verbunden, einem<byte value="xd"/>festen Punkt außerhalb der Grundfläche. Beim geraden Kreiskegel<byte value="xd"/>liegt die Spitze senkrecht über oder unter dem Kreismittelpunkt.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The surface of a three-dimensional figure shaped like a doughnut.</source>
        <translation><byte value="xd"/><byte value="xd"/>Die Oberfläche eines Körpers, der wie ein Donut geformt ist.</translation>
    </message>
    <message>
        <source>The pasted text is not a number.</source>
        <translation>Der eingefügte Text ist keine Zahl.</translation>
    </message>
    <message>
        <source>The pasted number is longer than this entry can hold.</source>
        <translation>Die eingefügte Zahl ist zu lang für dieses Feld.</translation>
    </message>
    <message>
        <source>Decimals are written with a point.</source>
        <translation>Dezimalzahlen werden mit einem Punkt geschrieben.</translation>
    </message>
    <message>
        <source>A measure cannot be negative.</source>
        <translation>Ein Maß kann nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>SurfaceAreaPage</name>
    <message>
        <source>Diagram: a cube with its side a</source>
        <translation>Skizze: ein Würfel mit seiner Kante a</translation>
    </message>
    <message>
        <source>Diagram: a cuboid with its height h, its length l and its breadth b</source>
        <translation>Skizze: ein Quader mit seiner Höhe h, seiner Länge l und seiner Breite b</translation>
    </message>
    <message>
        <source>Diagram: a triangular prism with the breadth b of its base, its height h, its length l and the two equal sloping sides of its end</source>
        <translation>Skizze: ein dreiseitiges Prisma mit der Grundseite b seines Dreiecks, seiner Höhe h, seiner Länge l und den zwei gleich langen schrägen Seiten des Dreiecks</translation>
    </message>
    <message>
        <source>Diagram: a square-based pyramid with its base b and its height h</source>
        <translation>Skizze: eine quadratische Pyramide mit ihrer Grundkante b und ihrer Höhe h</translation>
    </message>
    <message>
        <source>Diagram: an open cylinder with its radius r and its height h</source>
        <translation>Skizze: ein offener Zylinder, nur seine Mantelfläche, mit seinem Radius r und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a cylinder with both ends, its radius r and its height h</source>
        <translation>Skizze: ein Zylinder mit Grund- und Deckfläche, seinem Radius r und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a sphere with its radius r</source>
        <translation>Skizze: eine Kugel mit ihrem Radius r</translation>
    </message>
    <message>
        <source>Diagram: a cone with its radius r and its height h</source>
        <translation>Skizze: ein Kegel, nur seine Mantelfläche, mit seinem Radius r und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a cone with its base, its radius r and its height h</source>
        <translation>Skizze: ein Kegel mit seiner Grundfläche, seinem Radius r und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a torus cut in half, with the radius r from its centre to the middle of its tube and the thickness h of its tube</source>
        <translation>Skizze: ein halbierter Torus mit dem Radius r von seinem Mittelpunkt bis zur Mitte seines Rings und der Dicke h seines Rings</translation>
    </message>
    <message>
        <source>Formula: 6 a squared</source>
        <translation>Formel: 6 a Quadrat</translation>
    </message>
    <message>
        <source>Formula: 2 times h l plus h b plus l b</source>
        <translation>Formel: 2 mal h l plus h b plus l b</translation>
    </message>
    <message>
        <source>Formula: b h plus l b plus 2 l times the square root of h squared plus b squared over 4</source>
        <translation>Formel: b h plus l b plus 2 l mal die Wurzel aus h Quadrat plus b Quadrat durch 4</translation>
    </message>
    <message>
        <source>Formula: b squared plus 2 b times the square root of h squared plus b squared over 4</source>
        <translation>Formel: b Quadrat plus 2 b mal die Wurzel aus h Quadrat plus b Quadrat durch 4</translation>
    </message>
    <message>
        <source>Formula: 2 pi r h</source>
        <translation>Formel: 2 pi r h</translation>
    </message>
    <message>
        <source>Formula: 2 pi r, times r plus h</source>
        <translation>Formel: 2 pi r, mal r plus h</translation>
    </message>
    <message>
        <source>Formula: 4 pi r squared</source>
        <translation>Formel: 4 pi r Quadrat</translation>
    </message>
    <message>
        <source>Formula: pi r times the square root of r squared plus h squared</source>
        <translation>Formel: pi r mal die Wurzel aus r Quadrat plus h Quadrat</translation>
    </message>
    <message>
        <source>Formula: pi r times the square root of r squared plus h squared, plus pi r squared</source>
        <translation>Formel: pi r mal die Wurzel aus r Quadrat plus h Quadrat, plus pi r Quadrat</translation>
    </message>
    <message>
        <source>Formula: 2 pi squared r h</source>
        <translation>Formel: 2 pi Quadrat r h</translation>
    </message>
    <message>
        <source>with ends</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>with base</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Surface Area of a Cube</source>
        <translation>Oberfläche eines Würfels</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Surface Area of a Cuboid</source>
        <translation>Oberfläche eines Quaders</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Surface Area of a Prism</source>
        <translation>Oberfläche eines Prismas</translation>
    </message>
    <message>
        <source>Please input the breadth of base!</source>
        <translation>Bitte die Breite b eingeben!</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Surface Area of a Pyramid</source>
        <translation>Oberfläche einer Pyramide</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Surface Area of a Cylinder</source>
        <translation>Oberfläche eines Zylinders</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Surface Area of a Sphere</source>
        <translation>Oberfläche einer Kugel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Surface Area of a Cone</source>
        <translation>Oberfläche eines Kegels</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Torus</translation>
    </message>
    <message>
        <source>Surface Area of a Torus</source>
        <translation>Oberfläche eines Torus</translation>
    </message>
    <message>
        <source>Curved Surface Area of a Cylinder</source>
        <comment>the curved surface alone, without the ends</comment>
        <translation>Mantelfläche eines Zylinders</translation>
    </message>
    <message>
        <source>Curved Surface Area of a Cone</source>
        <comment>the curved surface alone, without the base</comment>
        <translation>Mantelfläche eines Kegels</translation>
    </message>
    <message>
        <source>with ends</source>
        <comment>in a record&apos;s measures: both ends counted in</comment>
        <translation>mit Grund- und Deckfläche</translation>
    </message>
    <message>
        <source>without ends</source>
        <comment>in a record&apos;s measures: the curved surface alone</comment>
        <translation>ohne Grund- und Deckfläche</translation>
    </message>
    <message>
        <source>with base</source>
        <comment>in a record&apos;s measures: the base counted in</comment>
        <translation>mit Grundfläche</translation>
    </message>
    <message>
        <source>without base</source>
        <comment>in a record&apos;s measures: the curved surface alone</comment>
        <translation>ohne Grundfläche</translation>
    </message>
    <message>
        <source>The thickness h of the tube cannot be more than twice the radius r.</source>
        <translation>Die Dicke h des Rings kann nicht größer als der doppelte Radius r sein.</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>    Circum&amp;ference &amp;&amp; Diameter   </source>
        <translation>    &amp;Umfang &amp;&amp; Durchmesser   </translation>
    </message>
    <message>
        <source>     Area     </source>
        <translation>     Flächeninhalt     </translation>
    </message>
    <message>
        <source>     Surfa&amp;ce Area     </source>
        <translation>     &amp;Oberfläche     </translation>
    </message>
    <message>
        <source>     Volume     </source>
        <translation>     Volumen     </translation>
    </message>
    <message>
        <source>     About the Author     </source>
        <translation>     Über den Autor     </translation>
    </message>
</context>
<context>
    <name>VolumePage</name>
    <message>
        <source>Diagram: a cube with its side a</source>
        <translation>Skizze: ein Würfel mit seiner Kante a</translation>
    </message>
    <message>
        <source>Diagram: a cuboid with its height h, its length l and its breadth b</source>
        <translation>Skizze: ein Quader mit seiner Höhe h, seiner Länge l und seiner Breite b</translation>
    </message>
    <message>
        <source>Diagram: a triangular prism with the breadth b of its base, its height h and its length l</source>
        <translation>Skizze: ein dreiseitiges Prisma mit der Grundseite b seines Dreiecks, seiner Höhe h und seiner Länge l</translation>
    </message>
    <message>
        <source>Diagram: a pyramid with the breadth b and length l of its base and its height h</source>
        <translation>Skizze: eine Pyramide mit der Breite b und der Länge l ihrer Grundfläche und ihrer Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a cylinder with its radius r and its height h</source>
        <translation>Skizze: ein Zylinder mit seinem Radius r und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a sphere with its radius r</source>
        <translation>Skizze: eine Kugel mit ihrem Radius r</translation>
    </message>
    <message>
        <source>Diagram: a cone with its radius r and its height h</source>
        <translation>Skizze: ein Kegel mit seinem Radius r und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a truncated cone with its top radius d1, its bottom radius d2 and its height h</source>
        <translation>Skizze: ein Kegelstumpf mit seinem oberen Radius d1, seinem unteren Radius d2 und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a barrel with its end diameter d1, its greatest diameter d2 and its height h</source>
        <translation>Skizze: ein Fass mit dem Durchmesser d1 seiner Böden, seinem größten Durchmesser d2 und seiner Höhe h</translation>
    </message>
    <message>
        <source>Diagram: a torus cut in half, with the thickness h of its tube, the diameter d1 of its hole and its outer diameter d2</source>
        <translation>Skizze: ein halbierter Torus mit der Dicke h seines Rings, dem Durchmesser d1 seines Lochs und seinem äußeren Durchmesser d2</translation>
    </message>
    <message>
        <source>Formula: a cubed</source>
        <translation>Formel: a hoch 3</translation>
    </message>
    <message>
        <source>Formula: h l b</source>
        <translation>Formel: h l b</translation>
    </message>
    <message>
        <source>Formula: h l b over 2</source>
        <translation>Formel: h l b durch 2</translation>
    </message>
    <message>
        <source>Formula: h l b over 3</source>
        <translation>Formel: h l b durch 3</translation>
    </message>
    <message>
        <source>Formula: pi r squared h</source>
        <translation>Formel: pi r Quadrat h</translation>
    </message>
    <message>
        <source>Formula: four thirds pi r cubed</source>
        <translation>Formel: vier Drittel pi r hoch 3</translation>
    </message>
    <message>
        <source>Formula: pi r squared h over 3</source>
        <translation>Formel: pi r Quadrat h durch 3</translation>
    </message>
    <message>
        <source>Formula: pi h, times d1 squared plus d1 d2 plus d2 squared, over 3</source>
        <translation>Formel: pi h, mal d1 Quadrat plus d1 d2 plus d2 Quadrat, durch 3</translation>
    </message>
    <message>
        <source>Formula: one twelfth pi h, times 2 d2 squared plus d1 squared</source>
        <translation>Formel: ein Zwölftel pi h, mal 2 d2 Quadrat plus d1 Quadrat</translation>
    </message>
    <message>
        <source>Formula: pi squared h squared, times d1 plus d2, over 8</source>
        <translation>Formel: pi Quadrat h Quadrat, mal d1 plus d2, durch 8</translation>
    </message>
    <message>
        <source>Please input the smaller diameter!</source>
        <translation>Bitte den kleineren Durchmesser eingeben!</translation>
    </message>
    <message>
        <source>Please input the greater diameter!</source>
        <translation>Bitte den größeren Durchmesser eingeben!</translation>
    </message>
    <message>
        <source>d1 = smaller diameter</source>
        <translation>d1 = kleinerer Ø</translation>
    </message>
    <message>
        <source>d2 = greater diameter</source>
        <translation>d2 = größerer Ø</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Volume of a Cube</source>
        <translation>Volumen eines Würfels</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Volume of a Cuboid</source>
        <translation>Volumen eines Quaders</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Volume of a Prism</source>
        <translation>Volumen eines Prismas</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Volume of a Pyramid</source>
        <translation>Volumen einer Pyramide</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Volume of a Cylinder</source>
        <translation>Volumen eines Zylinders</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Volume of a Sphere</source>
        <translation>Volumen einer Kugel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Volume of a Cone</source>
        <translation>Volumen eines Kegels</translation>
    </message>
    <message>
        <source>Truncated Cone</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>Volume of a Truncated Cone</source>
        <translation>Volumen eines Kegelstumpfs</translation>
    </message>
    <message>
        <source>d1 = smaller radius</source>
        <translation>d1 = kleinerer Radius</translation>
    </message>
    <message>
        <source>d2 = greater radius</source>
        <translation>d2 = größerer Radius</translation>
    </message>
    <message>
        <source>A geometric solid consisting of a plane base bounded by a closed<byte value="xd"/>curve, usually a circle or an ellipse, every point of which is joined to a<byte value="xd"/>fixed point, the vertex, lying outside the plane of the base. A right<byte value="xd"/>circular cone has a vertex perpendicularly above or below the centre<byte value="xd"/>of a circular base with the tip missing.</source>
        <translation>Ein Körper mit einer ebenen Grundfläche, die von einer<byte value="xd"/>geschlossenen Kurve begrenzt wird, meist einem Kreis oder einer<byte value="xd"/>Ellipse. Jeder Punkt der Kurve ist mit der Spitze verbunden, einem<byte value="xd"/>festen Punkt außerhalb der Grundfläche. Hier, beim Kegelstumpf,<byte value="xd"/>ist die Spitze über dem Kreismittelpunkt abgeschnitten.</translation>
    </message>
    <message>
        <source>Please input the smaller radius!</source>
        <translation>Bitte den kleineren Radius eingeben!</translation>
    </message>
    <message>
        <source>Please input the greater radius!</source>
        <translation>Bitte den größeren Radius eingeben!</translation>
    </message>
    <message>
        <source>Barrel</source>
        <translation>Fass</translation>
    </message>
    <message>
        <source>Volume of a Barrel</source>
        <translation>Volumen eines Fasses</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A cylinder type vessel with bulging sides and flat circular ends.</source>
        <translation><byte value="xd"/><byte value="xd"/>Ein zylinderähnliches Gefäß mit gewölbter Seitenwand und flachen, runden Böden.</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Torus</translation>
    </message>
    <message>
        <source>Volume of a Torus</source>
        <translation>Volumen eines Torus</translation>
    </message>
    <message>
        <source> Put your figure in here </source>
        <translation> Hier die Zahl eingeben </translation>
    </message>
    <message>
        <source> Click here to calculate </source>
        <translation> Hier klicken zum Berechnen </translation>
    </message>
    <message>
        <source>The smaller radius d1 cannot be larger than the greater radius d2.</source>
        <translation>Der kleinere Radius d1 kann nicht größer als der größere Radius d2 sein.</translation>
    </message>
    <message>
        <source>The end diameter d1 cannot be larger than the middle diameter d2.</source>
        <translation>Der Durchmesser d1 der Böden kann nicht größer als der Durchmesser d2 in der Mitte sein.</translation>
    </message>
    <message>
        <source>The outer diameter d2 must be the diameter d1 of the hole plus twice the thickness h of the tube.</source>
        <translation>Der äußere Durchmesser d2 muss der Durchmesser d1 des Lochs plus die doppelte Dicke h des Rings sein.</translation>
    </message>
</context>
<context>
    <name>mensora::AboutPage</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>The British flag</source>
        <translation>Die britische Flagge</translation>
    </message>
    <message>
        <source>Rule Britannia</source>
        <translation>Rule Britannia</translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Made in England</translation>
    </message>
    <message>
        <source>Please visit me at :-</source>
        <translation>Besuch mich auf:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Trag dich bitte in mein Gästebuch ein </translation>
    </message>
    <message>
        <source>Mensora is written in C++ with the Qt toolkit. Please send any comments to the e-mail address below.</source>
        <translation>Mensora ist in C++ mit dem Qt-Toolkit geschrieben. Schick mir deine Anmerkungen bitte an die E-Mail-Adresse unten.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Please send me free updates of Mensora as they are developed.</source>
        <translation>Bitte schick mir kostenlose Updates von Mensora, sobald es sie gibt.</translation>
    </message>
    <message>
        <source>Where on the planet do you live, and where did you download Mensora from?</source>
        <translation>Wo auf der Welt wohnst du, und woher hast du Mensora heruntergeladen?</translation>
    </message>
</context>
<context>
    <name>mensora::HelpForm</name>
    <message>
        <source>There are Four sections to choose from;</source>
        <translation>Es gibt vier Bereiche zur Auswahl:</translation>
    </message>
    <message>
        <source>Circle, Area, Surface Area and Volume.</source>
        <translation>Kreis, Flächeninhalt, Oberfläche und Volumen.</translation>
    </message>
    <message>
        <source>For the calculations used in this program &quot;Pi&quot; has</source>
        <translation>Für die Rechnungen in diesem Programm wurde „Pi“</translation>
    </message>
    <message>
        <source>been rounded off to 10 decimal places.</source>
        <translation>auf 10 Nachkommastellen gerundet.</translation>
    </message>
    <message>
        <source>Don&apos;t forget, this is only to be used as a leaning guide,</source>
        <translation>Vergiss nicht: Das hier ist nur eine Lernhilfe</translation>
    </message>
    <message>
        <source>not to be used solely for homework maths, so no cheating.</source>
        <translation>und kein Ersatz für die Mathe-Hausaufgaben, also nicht schummeln!</translation>
    </message>
    <message>
        <source>Please NOTE, I am NOT a maths teacher,</source>
        <translation>Bitte BEACHTEN: Ich bin KEIN Mathelehrer,</translation>
    </message>
    <message>
        <source>so I will be pleased for any feedback if and</source>
        <translation>deshalb freue ich mich über jede Rückmeldung,</translation>
    </message>
    <message>
        <source>when errors are found...</source>
        <translation>wenn jemand Fehler findet ...</translation>
    </message>
    <message>
        <source>Mensora icon</source>
        <translation>Mensora-Symbol</translation>
    </message>
    <message>
        <source>Mensora Help</source>
        <translation>Hilfe zu Mensora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Von %1</translation>
    </message>
</context>
<context>
    <name>mensora::MainForm</name>
    <message>
        <source>Mensora icon</source>
        <translation>Mensora-Symbol</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Geschrieben von</translation>
    </message>
</context>
<context>
    <name>mensora::MainMenu</name>
    <message>
        <source>  &amp;No Decimal point</source>
        <translation>  &amp;Keine Nachkommastelle</translation>
    </message>
    <message>
        <source>  &amp;1 decimal point</source>
        <translation>  &amp;1 Nachkommastelle</translation>
    </message>
    <message>
        <source>  &amp;2 decimal point</source>
        <translation>  &amp;2 Nachkommastellen</translation>
    </message>
    <message>
        <source>  &amp;3 decimal point</source>
        <translation>  &amp;3 Nachkommastellen</translation>
    </message>
    <message>
        <source>  &amp;4 decimal point</source>
        <translation>  &amp;4 Nachkommastellen</translation>
    </message>
    <message>
        <source>  &amp;5 decimal point</source>
        <translation>  &amp;5 Nachkommastellen</translation>
    </message>
    <message>
        <source>  &amp;6 decimal point</source>
        <translation>  &amp;6 Nachkommastellen</translation>
    </message>
    <message>
        <source>  &amp;7 decimal point</source>
        <translation>  &amp;7 Nachkommastellen</translation>
    </message>
    <message>
        <source>  &amp;8 decimal point</source>
        <translation>  &amp;8 Nachkommastellen</translation>
    </message>
    <message>
        <source>  &amp;9 decimal point</source>
        <translation>  &amp;9 Nachkommastellen</translation>
    </message>
    <message>
        <source>1&amp;0 decmial point</source>
        <translation>1&amp;0 Nachkommastellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>Rechen&amp;weg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Decimal Point</source>
        <translation>&amp;Nachkommastellen</translation>
    </message>
    <message>
        <source>U&amp;nits</source>
        <translation>Ein&amp;heiten</translation>
    </message>
    <message>
        <source>&amp;No unit</source>
        <translation>&amp;Keine Einheit</translation>
    </message>
</context>
<context>
    <name>mensora::MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>mensora::PageBinding</name>
    <message>
        <source>About the shape</source>
        <translation>Über die Form</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Choose the shape to work out; the arrow keys move between shapes</source>
        <translation>Wähle die Form, die berechnet werden soll; die Pfeiltasten wechseln zwischen den Formen</translation>
    </message>
    <message>
        <source>How the answer is worked out from the measures</source>
        <translation>Wie das Ergebnis aus den Maßen berechnet wird</translation>
    </message>
    <message>
        <source>The shape with its measures marked by their letters</source>
        <translation>Die Form mit ihren Maßen, bezeichnet mit ihren Buchstaben</translation>
    </message>
    <message>
        <source>Work out the answer</source>
        <translation>Ergebnis berechnen</translation>
    </message>
    <message>
        <source>Empty the entries and the answer</source>
        <translation>Eingaben und Ergebnis löschen</translation>
    </message>
    <message>
        <source>Unit of the answer</source>
        <translation>Einheit des Ergebnisses</translation>
    </message>
</context>
<context>
    <name>mensora::Settings</name>
    <message>
        <source>The settings file %1 is not in a format that can be written</source>
        <translation>Die Einstellungsdatei %1 hat ein Format, in das nicht geschrieben werden kann</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>mensora::Tape</name>
    <message>
        <source>The tape cannot be written to %1: it is kept for this run only.</source>
        <translation>In %1 kann nicht geschrieben werden: Der Rechenweg bleibt nur bis zum Programmende erhalten.</translation>
    </message>
    <message>
        <source>The tape file could not be read: it was moved to %1 and the tape starts empty.</source>
        <translation>Die Datei des Rechenwegs war nicht lesbar: Sie wurde nach %1 verschoben, und der Rechenweg beginnt leer.</translation>
    </message>
    <message>
        <source>Some lines of the tape file could not be read: they were moved to %1.</source>
        <translation>Einige Zeilen der Datei des Rechenwegs waren nicht lesbar: Sie wurden nach %1 verschoben.</translation>
    </message>
    <message>
        <source>Older records are kept in %1.</source>
        <translation>Ältere Einträge stehen in %1.</translation>
    </message>
</context>
<context>
    <name>mensora::Tray</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>mensora::WorkingForm</name>
    <message>
        <source>d MMM yyyy, HH:mm</source>
        <translation>d. MMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Records of the working</source>
        <translation>Einträge des Rechenwegs</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save the Working</source>
        <translation>Rechenweg speichern</translation>
    </message>
    <message>
        <source>/working</source>
        <translation>/rechenweg</translation>
    </message>
    <message>
        <source>Print the Working</source>
        <translation>Rechenweg drucken</translation>
    </message>
    <message>
        <source>Clear the tape? Every record of the working is removed.</source>
        <translation>Den Rechenweg leeren? Alle Einträge werden gelöscht.</translation>
    </message>
</context>
</TS>
