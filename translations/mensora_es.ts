<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AreaPage</name>
    <message>
        <source>Diagram: a circle with its radius r</source>
        <translation>Figura: un círculo con su radio r</translation>
    </message>
    <message>
        <source>Diagram: a sector of a circle with its angle a degrees and its radius r</source>
        <translation>Figura: un sector circular con su ángulo a en grados y su radio r</translation>
    </message>
    <message>
        <source>Diagram: an ellipse with its short diameter a and its long diameter b</source>
        <translation>Figura: una elipse con su eje menor a y su eje mayor b</translation>
    </message>
    <message>
        <source>Diagram: a square with its side a</source>
        <translation>Figura: un cuadrado con su lado a</translation>
    </message>
    <message>
        <source>Diagram: a rectangle with its base b and its height h</source>
        <translation>Figura: un rectángulo con su base b y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a parallelogram with its base b and its perpendicular height h</source>
        <translation>Figura: un paralelogramo con su base b y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a triangle with its base b and its perpendicular height h</source>
        <translation>Figura: un triángulo con su base b y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a trapezium with its top b1, its bottom b2 and its perpendicular height h</source>
        <translation>Figura: un trapecio con su base menor b1, su base mayor b2 y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a rhombus with its diagonals d1 and d2</source>
        <translation>Figura: un rombo con sus diagonales d1 y d2</translation>
    </message>
    <message>
        <source>Diagram: a flat ring with the diameter d1 of its hole and its outer diameter d2</source>
        <translation>Figura: un anillo plano con el diámetro d1 de su agujero y su diámetro exterior d2</translation>
    </message>
    <message>
        <source>Formula: pi r squared</source>
        <translation>Fórmula: pi r al cuadrado</translation>
    </message>
    <message>
        <source>Formula: a over 360, times pi r squared</source>
        <translation>Fórmula: a entre 360, por pi r al cuadrado</translation>
    </message>
    <message>
        <source>Formula: pi a b over 4</source>
        <translation>Fórmula: pi a b entre 4</translation>
    </message>
    <message>
        <source>Formula: a squared</source>
        <translation>Fórmula: a al cuadrado</translation>
    </message>
    <message>
        <source>Formula: b h</source>
        <translation>Fórmula: b h</translation>
    </message>
    <message>
        <source>Formula: one half b h</source>
        <translation>Fórmula: un medio b h</translation>
    </message>
    <message>
        <source>Formula: one half h, times b1 plus b2</source>
        <translation>Fórmula: un medio h, por b1 más b2</translation>
    </message>
    <message>
        <source>Formula: one half d1 times d2</source>
        <translation>Fórmula: un medio d1 por d2</translation>
    </message>
    <message>
        <source>Formula: one quarter pi, times d2 squared minus d1 squared</source>
        <translation>Fórmula: un cuarto pi, por d2 al cuadrado menos d1 al cuadrado</translation>
    </message>
    <message>
        <source>Please input the length of the base!</source>
        <translation>¡Introduce la longitud de la base!</translation>
    </message>
    <message>
        <source>b = length of base</source>
        <translation>b = base</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Area of a Circle</source>
        <translation>Área de un círculo</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = radio</translation>
    </message>
    <message>
        <source><byte value="xd"/>A closed plane curve every point of which has equaldistant amounts from two or more point from a given fixed point.</source>
        <translation><byte value="xd"/>La región limitada por una curva plana cerrada cuyos puntos están todos a la misma distancia de un punto fijo, el centro.</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Area of a Sector</source>
        <translation>Área de un sector circular</translation>
    </message>
    <message>
        <source>a = angle of sector</source>
        <translation>a = ángulo en grados</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A slice of a circle radiating out from its centre.</source>
        <translation><byte value="xd"/><byte value="xd"/>Una porción de círculo, como un trozo de tarta, que sale de su centro.</translation>
    </message>
    <message>
        <source>Please input the angle of the sector!</source>
        <translation>¡Introduce el ángulo del sector!</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Area of an Ellipse</source>
        <translation>Área de una elipse</translation>
    </message>
    <message>
        <source>a = short diameter</source>
        <translation>a = eje menor</translation>
    </message>
    <message>
        <source>b = long diameter</source>
        <translation>b = eje mayor</translation>
    </message>
    <message>
        <source><byte value="xd"/>One description of an ellipse is a squashed,<byte value="xd"/>stretched or otherwise distorted circle.</source>
        <translation><byte value="xd"/>Una elipse puede verse como un círculo aplastado,<byte value="xd"/>estirado o deformado de otra manera.</translation>
    </message>
    <message>
        <source>Please input the minimum diameter!</source>
        <translation>¡Introduce el eje menor!</translation>
    </message>
    <message>
        <source>Please input the maximum diameter!</source>
        <translation>¡Introduce el eje mayor!</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Area of a Square</source>
        <translation>Área de un cuadrado</translation>
    </message>
    <message>
        <source><byte value="xd"/>A plane geometric figure having four equal<byte value="xd"/>sides and four right angles.</source>
        <translation><byte value="xd"/>Una figura plana con cuatro lados iguales<byte value="xd"/>y cuatro ángulos rectos.</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Area of a Rectangle</source>
        <translation>Área de un rectángulo</translation>
    </message>
    <message>
        <source><byte value="xd"/>A parallelogram having four right angles and the<byte value="xd"/>opposite sides are the same length.</source>
        <translation><byte value="xd"/>Un paralelogramo con cuatro ángulos rectos<byte value="xd"/>y los lados opuestos de igual longitud.</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Area of a Parallelogram</source>
        <translation>Área de un paralelogramo</translation>
    </message>
    <message>
        <source><byte value="xd"/>A quadrilateral whose opposite<byte value="xd"/>sides are parallel and equal in length.</source>
        <translation><byte value="xd"/>Un cuadrilátero cuyos lados opuestos<byte value="xd"/>son paralelos y de igual longitud.</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Area of a Triangle</source>
        <translation>Área de un triángulo</translation>
    </message>
    <message>
        <source>There are several triangles, ie; An Equilateral: All sides are the same length and all the angles are equal. An Isosceles: Two sides are of the same length and two angles are of equal size. A Scalene: All the sides are of different length and all the angles are of different sizes.</source>
        <translation>Hay varios tipos de triángulos. Equilátero: todos los lados miden lo mismo y todos los ángulos son iguales. Isósceles: dos lados miden lo mismo y dos ángulos son iguales. Escaleno: todos los lados miden distinto y todos los ángulos son distintos.</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Area of a Trapezium</source>
        <translation>Área de un trapecio</translation>
    </message>
    <message>
        <source>b1 = length of top</source>
        <translation>b1 = base menor</translation>
    </message>
    <message>
        <source>b2 = length of bottom</source>
        <translation>b2 = base mayor</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A quadrilateral having two parallel sides of unequal length.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un cuadrilátero con dos lados paralelos de distinta longitud.</translation>
    </message>
    <message>
        <source>Please input the length of the top!</source>
        <translation>¡Introduce la longitud de la base menor!</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Area of a Rhombus</source>
        <translation>Área de un rombo</translation>
    </message>
    <message>
        <source>a = length of d1</source>
        <translation>a = longitud de d1</translation>
    </message>
    <message>
        <source>b = length of d2</source>
        <translation>b = longitud de d2</translation>
    </message>
    <message>
        <source>A four sided figure with all sides of opposite sides parallel and all<byte value="xd"/> sides of equal length. This diagonals bisect each other at right<byte value="xd"/>angles and also bisect the corner angles. As with the Parallelogram,<byte value="xd"/>the rhombus has equally diagonally opposite angles, sometimes known as a diamond.</source>
        <translation>Un cuadrilátero con los cuatro lados iguales y los lados opuestos<byte value="xd"/>paralelos. Sus diagonales se cortan en su punto medio en ángulo<byte value="xd"/>recto y dividen en dos los ángulos de los vértices. Como en el<byte value="xd"/>paralelogramo, los ángulos opuestos son iguales.</translation>
    </message>
    <message>
        <source>Please input the length of d1!</source>
        <translation>¡Introduce la longitud de d1!</translation>
    </message>
    <message>
        <source>Please input the length of d2!</source>
        <translation>¡Introduce la longitud de d2!</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Area of a Torus</source>
        <translation>Área de un toro</translation>
    </message>
    <message>
        <source><byte value="xd"/>The area of the flat ring that a torus covers when seen<byte value="xd"/>from above, between its hole and its outer edge.</source>
        <translation><byte value="xd"/>El área del anillo plano que cubre un toro visto desde arriba,<byte value="xd"/>entre su agujero y su borde exterior.</translation>
    </message>
    <message>
        <source>The angle of a sector cannot be more than 360 degrees.</source>
        <translation>El ángulo de un sector no puede ser mayor que 360 grados.</translation>
    </message>
    <message>
        <source>The short diameter a cannot be longer than the long diameter b.</source>
        <translation>El eje menor a no puede ser más largo que el eje mayor b.</translation>
    </message>
    <message>
        <source>The diameter d1 of the hole must be smaller than the outer diameter d2.</source>
        <translation>El diámetro d1 del agujero debe ser menor que el diámetro exterior d2.</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Diagram: a circle with its radius r drawn from the centre to the edge</source>
        <translation>Figura: un círculo con su radio r trazado desde el centro hasta el borde</translation>
    </message>
    <message>
        <source>Diagram: a circle with an arrow running round its circumference</source>
        <translation>Figura: un círculo con una flecha que recorre su circunferencia</translation>
    </message>
    <message>
        <source>Formula: 2 pi r</source>
        <translation>Fórmula: 2 pi r</translation>
    </message>
    <message>
        <source>Formula: c divided by pi</source>
        <translation>Fórmula: c dividido entre pi</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Circumference of a Circle</source>
        <translation>Longitud de la circunferencia</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = radio</translation>
    </message>
    <message>
        <source><byte value="xd"/>A circle is a shape with all points the same distance from its center.The distance around a circle is called its circumference.</source>
        <translation><byte value="xd"/>Una circunferencia es una línea cuyos puntos están todos a la misma distancia de su centro. La medida de esta línea se llama longitud de la circunferencia.</translation>
    </message>
    <message>
        <source>Please input the length of the radius!</source>
        <translation>¡Introduce la longitud del radio!</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Diameter of a Circle</source>
        <translation>Diámetro de un círculo</translation>
    </message>
    <message>
        <source>c = circumference</source>
        <translation>c = long. circunferencia</translation>
    </message>
    <message>
        <source><byte value="xd"/>The diameter is a straight line passing through<byte value="xd"/>the centre of a circle from one side to the other.</source>
        <translation><byte value="xd"/>El diámetro es un segmento que pasa por el centro<byte value="xd"/>de un círculo y va de un lado al otro.</translation>
    </message>
    <message>
        <source>Please input the length of the circumference!</source>
        <translation>¡Introduce la longitud de la circunferencia!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento: el número es demasiado grande para el cálculo</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>The Answer is :-</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Clear &amp;Input</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Please input the length of the radius!</source>
        <translation>¡Introduce la longitud del radio!</translation>
    </message>
    <message>
        <source>Please input the perpendicular height!</source>
        <translation>¡Introduce la altura!</translation>
    </message>
    <message>
        <source>Please input the length of the base!</source>
        <translation>¡Introduce el largo l!</translation>
    </message>
    <message>
        <source>Please input the breadth of the base!</source>
        <translation>¡Introduce el ancho b!</translation>
    </message>
    <message>
        <source>Please input the length of any side!</source>
        <translation>¡Introduce la longitud de un lado!</translation>
    </message>
    <message>
        <source>r = length of radius</source>
        <translation>r = radio</translation>
    </message>
    <message>
        <source>h = perpendicular height</source>
        <translation>h = altura</translation>
    </message>
    <message>
        <source>l = length of base</source>
        <translation>l = largo</translation>
    </message>
    <message>
        <source>b = breadth of base</source>
        <translation>b = ancho</translation>
    </message>
    <message>
        <source>a = length of any side</source>
        <translation>a = longitud del lado</translation>
    </message>
    <message>
        <source><byte value="xd"/>A symmetrical block with all side lengths equal<byte value="xd"/>and made up of six square faces.</source>
        <translation><byte value="xd"/>Un cuerpo regular con todas las aristas iguales,<byte value="xd"/>limitado por seis caras cuadradas.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A rectangular-shaped block made up of six rectangular faces.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un cuerpo con forma de caja, limitado por seis caras rectangulares.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Any geometric shape that has a uniform area of cross-section.</source>
        <translation><byte value="xd"/><byte value="xd"/>Todo cuerpo cuya sección es igual en toda su longitud.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A solid shape with a flat base and sides meeting at a vertex.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un cuerpo de base plana cuyas caras laterales se unen en un vértice.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A shape with uniform area of cross-section and circular ends.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un cuerpo de sección constante con dos bases circulares.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A perfectly rounded 3-D geometric solid.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un cuerpo geométrico perfectamente redondo.</translation>
    </message>
    <message>
        <source>A geometric solid consisting of a plane base bounded by a closed<byte value="xd"/>curve, usually a circle or an ellipse, every point of which is joined to a<byte value="xd"/>fixed point, the vertex, lying outside the plane of the base. A right<byte value="xd"/>circular cone has a vertex perpendicularly above or below the centre<byte value="xd"/>of a circular base.</source>
        <translation>Un cuerpo formado por una base plana limitada por una curva<byte value="xd"/>cerrada, normalmente un círculo o una elipse, cuyos puntos se unen<byte value="xd"/>con el vértice, un punto fijo situado fuera del plano de la base. En<byte value="xd"/>un cono circular recto, el vértice está en la perpendicular, encima<byte value="xd"/>o debajo del centro de una base circular.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The surface of a three-dimensional figure shaped like a doughnut.</source>
        <translation><byte value="xd"/><byte value="xd"/>La superficie de un cuerpo con forma de rosquilla.</translation>
    </message>
    <message>
        <source>The pasted text is not a number.</source>
        <translation>El texto pegado no es un número.</translation>
    </message>
    <message>
        <source>The pasted number is longer than this entry can hold.</source>
        <translation>El número pegado es demasiado largo para esta casilla.</translation>
    </message>
    <message>
        <source>Decimals are written with a point.</source>
        <translation>Los decimales se escriben con un punto.</translation>
    </message>
    <message>
        <source>A measure cannot be negative.</source>
        <translation>Una medida no puede ser negativa.</translation>
    </message>
</context>
<context>
    <name>SurfaceAreaPage</name>
    <message>
        <source>Diagram: a cube with its side a</source>
        <translation>Figura: un cubo con su arista a</translation>
    </message>
    <message>
        <source>Diagram: a cuboid with its height h, its length l and its breadth b</source>
        <translation>Figura: un ortoedro con su altura h, su largo l y su ancho b</translation>
    </message>
    <message>
        <source>Diagram: a triangular prism with the breadth b of its base, its height h, its length l and the two equal sloping sides of its end</source>
        <translation>Figura: un prisma triangular con la base b de su triángulo, su altura h, su largo l y los dos lados inclinados iguales del triángulo</translation>
    </message>
    <message>
        <source>Diagram: a square-based pyramid with its base b and its height h</source>
        <translation>Figura: una pirámide de base cuadrada con el lado b de su base y su altura h</translation>
    </message>
    <message>
        <source>Diagram: an open cylinder with its radius r and its height h</source>
        <translation>Figura: un cilindro abierto, solo su superficie lateral, con su radio r y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a cylinder with both ends, its radius r and its height h</source>
        <translation>Figura: un cilindro con sus dos bases, su radio r y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a sphere with its radius r</source>
        <translation>Figura: una esfera con su radio r</translation>
    </message>
    <message>
        <source>Diagram: a cone with its radius r and its height h</source>
        <translation>Figura: un cono, solo su superficie lateral, con su radio r y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a cone with its base, its radius r and its height h</source>
        <translation>Figura: un cono con su base, su radio r y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a torus cut in half, with the radius r from its centre to the middle of its tube and the thickness h of its tube</source>
        <translation>Figura: un toro cortado por la mitad, con el radio r desde su centro hasta la mitad de su anillo y el grosor h de su anillo</translation>
    </message>
    <message>
        <source>Formula: 6 a squared</source>
        <translation>Fórmula: 6 a al cuadrado</translation>
    </message>
    <message>
        <source>Formula: 2 times h l plus h b plus l b</source>
        <translation>Fórmula: 2 por h l más h b más l b</translation>
    </message>
    <message>
        <source>Formula: b h plus l b plus 2 l times the square root of h squared plus b squared over 4</source>
        <translation>Fórmula: b h más l b más 2 l por la raíz cuadrada de h al cuadrado más b al cuadrado entre 4</translation>
    </message>
    <message>
        <source>Formula: b squared plus 2 b times the square root of h squared plus b squared over 4</source>
        <translation>Fórmula: b al cuadrado más 2 b por la raíz cuadrada de h al cuadrado más b al cuadrado entre 4</translation>
    </message>
    <message>
        <source>Formula: 2 pi r h</source>
        <translation>Fórmula: 2 pi r h</translation>
    </message>
    <message>
        <source>Formula: 2 pi r, times r plus h</source>
        <translation>Fórmula: 2 pi r, por r más h</translation>
    </message>
    <message>
        <source>Formula: 4 pi r squared</source>
        <translation>Fórmula: 4 pi r al cuadrado</translation>
    </message>
    <message>
        <source>Formula: pi r times the square root of r squared plus h squared</source>
        <translation>Fórmula: pi r por la raíz cuadrada de r al cuadrado más h al cuadrado</translation>
    </message>
    <message>
        <source>Formula: pi r times the square root of r squared plus h squared, plus pi r squared</source>
        <translation>Fórmula: pi r por la raíz cuadrada de r al cuadrado más h al cuadrado, más pi r al cuadrado</translation>
    </message>
    <message>
        <source>Formula: 2 pi squared r h</source>
        <translation>Fórmula: 2 pi al cuadrado r h</translation>
    </message>
    <message>
        <source>with ends</source>
        <translation>área total</translation>
    </message>
    <message>
        <source>with base</source>
        <translation>área total</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Surface Area of a Cube</source>
        <translation>Área de un cubo</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Ortoedro</translation>
    </message>
    <message>
        <source>Surface Area of a Cuboid</source>
        <translation>Área de un ortoedro</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Surface Area of a Prism</source>
        <translation>Área de un prisma</translation>
    </message>
    <message>
        <source>Please input the breadth of base!</source>
        <translation>¡Introduce el ancho b!</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Surface Area of a Pyramid</source>
        <translation>Área de una pirámide</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Surface Area of a Cylinder</source>
        <translation>Área de un cilindro</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Surface Area of a Sphere</source>
        <translation>Área de una esfera</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Surface Area of a Cone</source>
        <translation>Área de un cono</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Surface Area of a Torus</source>
        <translation>Área de un toro</translation>
    </message>
    <message>
        <source>Curved Surface Area of a Cylinder</source>
        <comment>the curved surface alone, without the ends</comment>
        <translation>Área lateral de un cilindro</translation>
    </message>
    <message>
        <source>Curved Surface Area of a Cone</source>
        <comment>the curved surface alone, without the base</comment>
        <translation>Área lateral de un cono</translation>
    </message>
    <message>
        <source>with ends</source>
        <comment>in a record&apos;s measures: both ends counted in</comment>
        <translation>con las dos bases</translation>
    </message>
    <message>
        <source>without ends</source>
        <comment>in a record&apos;s measures: the curved surface alone</comment>
        <translation>sin las bases</translation>
    </message>
    <message>
        <source>with base</source>
        <comment>in a record&apos;s measures: the base counted in</comment>
        <translation>con la base</translation>
    </message>
    <message>
        <source>without base</source>
        <comment>in a record&apos;s measures: the curved surface alone</comment>
        <translation>sin la base</translation>
    </message>
    <message>
        <source>The thickness h of the tube cannot be more than twice the radius r.</source>
        <translation>El grosor h del anillo no puede ser mayor que el doble del radio r.</translation>
    </message>
</context>
<context>
    <name>Tabs</name>
    <message>
        <source>    Circum&amp;ference &amp;&amp; Diameter   </source>
        <translation>    &amp;Longitud y diámetro   </translation>
    </message>
    <message>
        <source>     Area     </source>
        <translation>     Área     </translation>
    </message>
    <message>
        <source>     Surfa&amp;ce Area     </source>
        <translation>     Área de c&amp;uerpos     </translation>
    </message>
    <message>
        <source>     Volume     </source>
        <translation>     Volumen     </translation>
    </message>
    <message>
        <source>     About the Author     </source>
        <translation>     Acerca del autor     </translation>
    </message>
</context>
<context>
    <name>VolumePage</name>
    <message>
        <source>Diagram: a cube with its side a</source>
        <translation>Figura: un cubo con su arista a</translation>
    </message>
    <message>
        <source>Diagram: a cuboid with its height h, its length l and its breadth b</source>
        <translation>Figura: un ortoedro con su altura h, su largo l y su ancho b</translation>
    </message>
    <message>
        <source>Diagram: a triangular prism with the breadth b of its base, its height h and its length l</source>
        <translation>Figura: un prisma triangular con la base b de su triángulo, su altura h y su largo l</translation>
    </message>
    <message>
        <source>Diagram: a pyramid with the breadth b and length l of its base and its height h</source>
        <translation>Figura: una pirámide con el ancho b y el largo l de su base y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a cylinder with its radius r and its height h</source>
        <translation>Figura: un cilindro con su radio r y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a sphere with its radius r</source>
        <translation>Figura: una esfera con su radio r</translation>
    </message>
    <message>
        <source>Diagram: a cone with its radius r and its height h</source>
        <translation>Figura: un cono con su radio r y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a truncated cone with its top radius d1, its bottom radius d2 and its height h</source>
        <translation>Figura: un tronco de cono con su radio superior d1, su radio inferior d2 y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a barrel with its end diameter d1, its greatest diameter d2 and its height h</source>
        <translation>Figura: un tonel con el diámetro d1 de sus tapas, su diámetro mayor d2 y su altura h</translation>
    </message>
    <message>
        <source>Diagram: a torus cut in half, with the thickness h of its tube, the diameter d1 of its hole and its outer diameter d2</source>
        <translation>Figura: un toro cortado por la mitad, con el grosor h de su anillo, el diámetro d1 de su agujero y su diámetro exterior d2</translation>
    </message>
    <message>
        <source>Formula: a cubed</source>
        <translation>Fórmula: a al cubo</translation>
    </message>
    <message>
        <source>Formula: h l b</source>
        <translation>Fórmula: h l b</translation>
    </message>
    <message>
        <source>Formula: h l b over 2</source>
        <translation>Fórmula: h l b entre 2</translation>
    </message>
    <message>
        <source>Formula: h l b over 3</source>
        <translation>Fórmula: h l b entre 3</translation>
    </message>
    <message>
        <source>Formula: pi r squared h</source>
        <translation>Fórmula: pi r al cuadrado h</translation>
    </message>
    <message>
        <source>Formula: four thirds pi r cubed</source>
        <translation>Fórmula: cuatro tercios pi r al cubo</translation>
    </message>
    <message>
        <source>Formula: pi r squared h over 3</source>
        <translation>Fórmula: pi r al cuadrado h entre 3</translation>
    </message>
    <message>
        <source>Formula: pi h, times d1 squared plus d1 d2 plus d2 squared, over 3</source>
        <translation>Fórmula: pi h, por d1 al cuadrado más d1 d2 más d2 al cuadrado, entre 3</translation>
    </message>
    <message>
        <source>Formula: one twelfth pi h, times 2 d2 squared plus d1 squared</source>
        <translation>Fórmula: un doceavo pi h, por 2 d2 al cuadrado más d1 al cuadrado</translation>
    </message>
    <message>
        <source>Formula: pi squared h squared, times d1 plus d2, over 8</source>
        <translation>Fórmula: pi al cuadrado h al cuadrado, por d1 más d2, entre 8</translation>
    </message>
    <message>
        <source>Please input the smaller diameter!</source>
        <translation>¡Introduce el diámetro menor!</translation>
    </message>
    <message>
        <source>Please input the greater diameter!</source>
        <translation>¡Introduce el diámetro mayor!</translation>
    </message>
    <message>
        <source>d1 = smaller diameter</source>
        <translation>d1 = diámetro menor</translation>
    </message>
    <message>
        <source>d2 = greater diameter</source>
        <translation>d2 = diámetro mayor</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Volume of a Cube</source>
        <translation>Volumen de un cubo</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Ortoedro</translation>
    </message>
    <message>
        <source>Volume of a Cuboid</source>
        <translation>Volumen de un ortoedro</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Volume of a Prism</source>
        <translation>Volumen de un prisma</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Volume of a Pyramid</source>
        <translation>Volumen de una pirámide</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Volume of a Cylinder</source>
        <translation>Volumen de un cilindro</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Volume of a Sphere</source>
        <translation>Volumen de una esfera</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Volume of a Cone</source>
        <translation>Volumen de un cono</translation>
    </message>
    <message>
        <source>Truncated Cone</source>
        <translation>Tronco de cono</translation>
    </message>
    <message>
        <source>Volume of a Truncated Cone</source>
        <translation>Volumen de un tronco de cono</translation>
    </message>
    <message>
        <source>d1 = smaller radius</source>
        <translation>d1 = radio menor</translation>
    </message>
    <message>
        <source>d2 = greater radius</source>
        <translation>d2 = radio mayor</translation>
    </message>
    <message>
        <source>A geometric solid consisting of a plane base bounded by a closed<byte value="xd"/>curve, usually a circle or an ellipse, every point of which is joined to a<byte value="xd"/>fixed point, the vertex, lying outside the plane of the base. A right<byte value="xd"/>circular cone has a vertex perpendicularly above or below the centre<byte value="xd"/>of a circular base with the tip missing.</source>
        <translation>Un cuerpo formado por una base plana limitada por una curva<byte value="xd"/>cerrada, normalmente un círculo o una elipse, cuyos puntos se unen<byte value="xd"/>con el vértice, un punto fijo situado fuera del plano de la base. En<byte value="xd"/>un cono circular recto, el vértice está en la perpendicular del centro<byte value="xd"/>de una base circular; en el tronco de cono falta la punta.</translation>
    </message>
    <message>
        <source>Please input the smaller radius!</source>
        <translation>¡Introduce el radio menor!</translation>
    </message>
    <message>
        <source>Please input the greater radius!</source>
        <translation>¡Introduce el radio mayor!</translation>
    </message>
    <message>
        <source>Barrel</source>
        <translation>Tonel</translation>
    </message>
    <message>
        <source>Volume of a Barrel</source>
        <translation>Volumen de un tonel</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>A cylinder type vessel with bulging sides and flat circular ends.</source>
        <translation><byte value="xd"/><byte value="xd"/>Un recipiente parecido a un cilindro, con los lados abombados y las tapas planas y redondas.</translation>
    </message>
    <message>
        <source>Torus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Volume of a Torus</source>
        <translation>Volumen de un toro</translation>
    </message>
    <message>
        <source> Put your figure in here </source>
        <translation> Escribe aquí tu número </translation>
    </message>
    <message>
        <source> Click here to calculate </source>
        <translation> Haz clic aquí para calcular </translation>
    </message>
    <message>
        <source>The smaller radius d1 cannot be larger than the greater radius d2.</source>
        <translation>El radio menor d1 no puede ser mayor que el radio mayor d2.</translation>
    </message>
    <message>
        <source>The end diameter d1 cannot be larger than the middle diameter d2.</source>
        <translation>El diámetro d1 de las tapas no puede ser mayor que el diámetro d2 en el centro.</translation>
    </message>
    <message>
        <source>The outer diameter d2 must be the diameter d1 of the hole plus twice the thickness h of the tube.</source>
        <translation>El diámetro exterior d2 debe ser el diámetro d1 del agujero más el doble del grosor h del anillo.</translation>
    </message>
</context>
<context>
    <name>mensora::AboutPage</name>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>The British flag</source>
        <translation>La bandera británica</translation>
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
        <translation>Visítame en:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Firma en mi libro de visitas, por favor </translation>
    </message>
    <message>
        <source>Mensora is written in C++ with the Qt toolkit. Please send any comments to the e-mail address below.</source>
        <translation>Mensora está escrito en C++ con la biblioteca Qt. Envía tus comentarios a la dirección de correo de abajo.</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Please send me free updates of Mensora as they are developed.</source>
        <translation>Por favor, envíame gratis las actualizaciones de Mensora cuando salgan.</translation>
    </message>
    <message>
        <source>Where on the planet do you live, and where did you download Mensora from?</source>
        <translation>¿En qué lugar del planeta vives y de dónde descargaste Mensora?</translation>
    </message>
</context>
<context>
    <name>mensora::HelpForm</name>
    <message>
        <source>There are Four sections to choose from;</source>
        <translation>Hay cuatro apartados para elegir:</translation>
    </message>
    <message>
        <source>Circle, Area, Surface Area and Volume.</source>
        <translation>Círculo, Área, Área de cuerpos y Volumen.</translation>
    </message>
    <message>
        <source>For the calculations used in this program &quot;Pi&quot; has</source>
        <translation>Para los cálculos de este programa, «pi» se ha</translation>
    </message>
    <message>
        <source>been rounded off to 10 decimal places.</source>
        <translation>redondeado a 10 decimales.</translation>
    </message>
    <message>
        <source>Don&apos;t forget, this is only to be used as a leaning guide,</source>
        <translation>No lo olvides: esto es solo una ayuda para aprender,</translation>
    </message>
    <message>
        <source>not to be used solely for homework maths, so no cheating.</source>
        <translation>no para hacer los deberes de mates, así que nada de trampas.</translation>
    </message>
    <message>
        <source>Please NOTE, I am NOT a maths teacher,</source>
        <translation>ATENCIÓN: NO soy profesor de matemáticas,</translation>
    </message>
    <message>
        <source>so I will be pleased for any feedback if and</source>
        <translation>así que agradeceré cualquier comentario</translation>
    </message>
    <message>
        <source>when errors are found...</source>
        <translation>si encuentras errores...</translation>
    </message>
    <message>
        <source>Mensora icon</source>
        <translation>Icono de Mensora</translation>
    </message>
    <message>
        <source>Mensora Help</source>
        <translation>Ayuda de Mensora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Por %1</translation>
    </message>
</context>
<context>
    <name>mensora::MainForm</name>
    <message>
        <source>Mensora icon</source>
        <translation>Icono de Mensora</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Escrito por</translation>
    </message>
</context>
<context>
    <name>mensora::MainMenu</name>
    <message>
        <source>  &amp;No Decimal point</source>
        <translation>  &amp;Sin decimales</translation>
    </message>
    <message>
        <source>  &amp;1 decimal point</source>
        <translation>  &amp;1 decimal</translation>
    </message>
    <message>
        <source>  &amp;2 decimal point</source>
        <translation>  &amp;2 decimales</translation>
    </message>
    <message>
        <source>  &amp;3 decimal point</source>
        <translation>  &amp;3 decimales</translation>
    </message>
    <message>
        <source>  &amp;4 decimal point</source>
        <translation>  &amp;4 decimales</translation>
    </message>
    <message>
        <source>  &amp;5 decimal point</source>
        <translation>  &amp;5 decimales</translation>
    </message>
    <message>
        <source>  &amp;6 decimal point</source>
        <translation>  &amp;6 decimales</translation>
    </message>
    <message>
        <source>  &amp;7 decimal point</source>
        <translation>  &amp;7 decimales</translation>
    </message>
    <message>
        <source>  &amp;8 decimal point</source>
        <translation>  &amp;8 decimales</translation>
    </message>
    <message>
        <source>  &amp;9 decimal point</source>
        <translation>  &amp;9 decimales</translation>
    </message>
    <message>
        <source>1&amp;0 decmial point</source>
        <translation>1&amp;0 decimales</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>&amp;Procedimiento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Decimal Point</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>U&amp;nits</source>
        <translation>U&amp;nidades</translation>
    </message>
    <message>
        <source>&amp;No unit</source>
        <translation>&amp;Sin unidad</translation>
    </message>
</context>
<context>
    <name>mensora::MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>mensora::PageBinding</name>
    <message>
        <source>About the shape</source>
        <translation>Sobre la figura</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Choose the shape to work out; the arrow keys move between shapes</source>
        <translation>Elige la figura que quieres calcular; las flechas pasan de una figura a otra</translation>
    </message>
    <message>
        <source>How the answer is worked out from the measures</source>
        <translation>Cómo se calcula el resultado a partir de las medidas</translation>
    </message>
    <message>
        <source>The shape with its measures marked by their letters</source>
        <translation>La figura con sus medidas marcadas con sus letras</translation>
    </message>
    <message>
        <source>Work out the answer</source>
        <translation>Calcular el resultado</translation>
    </message>
    <message>
        <source>Empty the entries and the answer</source>
        <translation>Vaciar las casillas y el resultado</translation>
    </message>
    <message>
        <source>Unit of the answer</source>
        <translation>Unidad del resultado</translation>
    </message>
</context>
<context>
    <name>mensora::Settings</name>
    <message>
        <source>The settings file %1 is not in a format that can be written</source>
        <translation>El archivo de configuración %1 no tiene un formato en el que se pueda escribir</translation>
    </message>
    <message>
        <source>Cannot write the settings to %1</source>
        <translation>No se puede guardar la configuración en %1</translation>
    </message>
</context>
<context>
    <name>mensora::Tape</name>
    <message>
        <source>The tape cannot be written to %1: it is kept for this run only.</source>
        <translation>No se puede escribir en %1: el procedimiento solo se guarda hasta que cierres el programa.</translation>
    </message>
    <message>
        <source>The tape file could not be read: it was moved to %1 and the tape starts empty.</source>
        <translation>No se pudo leer el archivo del procedimiento: se ha movido a %1 y la lista empieza vacía.</translation>
    </message>
    <message>
        <source>Some lines of the tape file could not be read: they were moved to %1.</source>
        <translation>Algunas líneas del archivo del procedimiento no se pudieron leer: se han movido a %1.</translation>
    </message>
    <message>
        <source>Older records are kept in %1.</source>
        <translation>Los registros más antiguos se guardan en %1.</translation>
    </message>
</context>
<context>
    <name>mensora::Tray</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>mensora::WorkingForm</name>
    <message>
        <source>d MMM yyyy, HH:mm</source>
        <translation>d MMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>Records of the working</source>
        <translation>Registros del procedimiento</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save the Working</source>
        <translation>Guardar el procedimiento</translation>
    </message>
    <message>
        <source>/working</source>
        <translation>/procedimiento</translation>
    </message>
    <message>
        <source>Print the Working</source>
        <translation>Imprimir el procedimiento</translation>
    </message>
    <message>
        <source>Clear the tape? Every record of the working is removed.</source>
        <translation>¿Vaciar la lista? Se borrarán todos los registros del procedimiento.</translation>
    </message>
</context>
</TS>
